#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "modes/toilet_war/TWTarget.h"

/// A fire ball that a boss throws. It flies straight at where its target stood, and bursts on the
/// ground or on anything untagged, hurting each fighter near it once.
class TWFireBall final : public Component {
public:
    void SetInfo(TWIAttackTarget* attackTarget, int damageAmount);

    void OnTriggerEnter(Collider& other) override;

    TWTarget target;
    float speedMove = 5;
    Vec3 direction;
    int damage = 1;
    LayerMask layerMask = 0;
    std::set<std::uint64_t> instanceId;

private:
    static constexpr float kBlastRadius = 2;
    static constexpr int kCollidersLookedAt = 4;
    void OnUpdate() override;
    void OnDisable() override { direction = {}; }
    void Explode();
};
