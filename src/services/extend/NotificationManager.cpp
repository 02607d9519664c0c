/*
 * Subscribes to the push service when the manager starts, and routes tokens and messages to its
 * two handlers.
 */
#include "services/extend/NotificationManager.h"

#include "engine/base/Log.h"
#include "services/Services.h"
#include "services/extend/StoreServices.h"

void NotificationManager::OnStart() {
    Services::Push().Subscribe(
        *this, [this](const std::string& token) { OnTokenReceived(token); },
        [this](const std::string& message) { OnMessageReceived(message); });
    Log::Info("Listening for push messages");
}
