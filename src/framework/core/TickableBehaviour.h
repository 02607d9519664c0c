#pragma once

#include "framework/core/TickManager.h"

namespace Quoril::Core::Runtime {

/// An actor that the TickManager steps while it is enabled. The first to find no manager makes one.
class TickableBehaviour : public Component, public ITickable {
public:
    /// All actors share one group.
    int GetId() const override { return 0; }
    /// An override of these two, or of OnEnable and OnDisable, must call the base.
    void OnTickableEnabled() override;
    void OnTickableDisabled() override;
    void OnTickableUpdated(float /*deltaTime*/) override {}
    void OnTickableFixedUpdated(float /*fixedDeltaTime*/) override {}
    void SetListIndex(int index) override { listIndex = index; }
    int GetListIndex() const override { return listIndex; }

protected:
    void OnEnable() override { OnTickableEnabled(); }
    void OnDisable() override { OnTickableDisabled(); }

private:
    bool isAdded = false;
    int listIndex = -1;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::TickableBehaviour;
