#pragma once

#include <deque>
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

private:
    struct Group {
        int id;
        std::vector<Ref<ITickable>> members;
    };

    void Init() override {}
    void OnUpdate() override { Walk(&ITickable::OnTickableUpdated); }
    void OnPhysicsStep() override { Walk(&ITickable::OnTickableFixedUpdated); }
    void Walk(void (ITickable::*step)(float));

    std::deque<Group> groups;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::ITickable;
using Quoril::Core::Runtime::TickManager;
