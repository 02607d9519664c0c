#pragma once

#include <string>

#include "framework/core/Singleton.h"

/// Listens to the push-messaging service. The game has no use yet for what it hears.
class NotificationManager final : public Singleton<NotificationManager> {
public:
    static constexpr SingletonAttribute kSingleton{"NotificationManager", true};

    void OnTokenReceived(const std::string& /*token*/) {}
    void OnMessageReceived(const std::string& /*message*/) {}

private:
    void Init() override {}
    void OnStart() override;
};
