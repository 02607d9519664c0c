/*
 * Registers an actor with the TickManager on enabling and removes it on disabling; isAdded makes a
 * repeated call of either change nothing.
 */
#include "framework/core/TickableBehaviour.h"

namespace Quoril::Core::Runtime {

void TickableBehaviour::OnTickableEnabled() {
    if (!TickManager::Instance) SceneObject::Create(std::string(TickManager::kSingleton.Name)).Add<TickManager>();
    if (!std::exchange(isAdded, true)) TickManager::GetInstance()->AddTickable(*this);
}

void TickableBehaviour::OnTickableDisabled() {
    if (std::exchange(isAdded, false) && TickManager::Instance) TickManager::Instance->RemoveTickable(*this);
}

} // namespace Quoril::Core::Runtime
