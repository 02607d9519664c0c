#pragma once

#include <unordered_map>
#include <vector>

#include "framework/core/Singleton.h"

namespace Quoril::Core::Runtime {

/// Something that the TickManager steps. It must be Tracked as well.
class ITickable {
public:
    virtual ~ITickable() = default;

    /// The group it is stepped with.
    virtual int GetId() const = 0;
    virtual void OnTickableEnabled() = 0;
    virtual void OnTickableDisabled() = 0;
    virtual void OnTickableUpdated(float deltaTime) = 0;
    virtual void OnTickableFixedUpdated(float fixedDeltaTime) = 0;
    /// The place it had in its group when it was added.
    virtual void SetListIndex(int index) = 0;
    virtual int GetListIndex() const = 0;
};

/// Steps the actors ahead of the ordinary components: groups in the order they first appeared, and
/// their members in the order they were added.
class TickManager final : public Singleton<TickManager> {
public:
    static constexpr SingletonAttribute kSingleton{"UpdateManager", true};
    int ExecutionOrder() const override { return -4997; }

    void AddTickable(ITickable& tickable);
    void RemoveTickable(ITickable& tickable);

    /// Rooms made ahead, so that actors registering at a scene's start do not grow the lists.
    static constexpr std::size_t kGroupRoom = 1000;
    static constexpr std::size_t kMemberRoom = 500;

private:
    void Init() override;
    void OnUpdate() override { Walk(&ITickable::OnTickableUpdated); }
    void OnPhysicsStep() override { Walk(&ITickable::OnTickableFixedUpdated); }
    void Walk(void (ITickable::*step)(float));

    /// Each group's members, in the order they were added. Groups stay once made, even when empty.
    std::unordered_map<int, std::vector<Ref<ITickable>>> TickableDict;
    /// The groups in the order they first appeared.
    std::vector<int> keyList;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::ITickable;
using Quoril::Core::Runtime::TickManager;
