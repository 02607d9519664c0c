#pragma once

#include "engine/scene/Component.h"
#include "game/Forward.h"
#include "modes/toilet_war/TWEvents.h"

class RadialProcess;

/// A pickup that heals the player to full. The first one ever is free; after that its ring fills and
/// a rewarded ad pays for the heal.
class TWHealBox final : public Component {
public:
    void Init();
    /// The free use, and the ad's reward.
    void RewardComplete();
    /// The ring is full: asks for the ad.
    void Action();
    void HealPlayer(Player& player);
    void ResetInterface(const TWUseHealBox&);

    void OnTriggerEnter(Collider& other) override;

    Ref<RadialProcess> radialProcess;
    /// What shows the ring.
    Ref<SceneObject> gauge;
    bool IsFree = false;

private:
    static constexpr float kHealEffectSeconds = 1.5f;
    void OnEnable() override;
    void OnDisable() override;

    bool isBound = false;
};
