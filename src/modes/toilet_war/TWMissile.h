#pragma once

#include "engine/scene/Component.h"
#include "modes/toilet_war/TWTarget.h"

/// A homing missile of a rescued camera-man. It bursts in the air when its target is gone or dead.
class TWMissile final : public Component {
public:
    void SetInfo(TWIAttackTarget* attackTarget);
    void OnTriggerEnter(Collider& other) override;

    TWTarget target;
    float speed = 14;

private:
    static constexpr int kDamage = 2;
    void OnUpdate() override;
};
