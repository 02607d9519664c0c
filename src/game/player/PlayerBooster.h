#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Forward.h"
#include "game/events/GameEvents.h"

namespace Lockbreak_reskin {

/// Applies and undoes the boosters that BoosterEvent switches, and shows their props.
class PlayerBooster final : public Component {
public:
    bool BoosterUse(BoosterType type) const { return std::ranges::count(BoosterTypes, type) > 0; }
    /// Forgets the active boosters without undoing them, and arms the hazards.
    void SetInfo();
    /// Switches a booster on; unless `seconds` is 0 it ends by itself.
    void UseBooster(BoosterType type, float seconds);
    void OnUseBooster(const BoosterEvent& event);
    /// Speed, jump and health are left to the next mode's tuning.
    void RemoveAllBooster();
    /// Shows the jetpack and the ball exactly while the player has them.
    void ChangeSkeleton();

    Ref<Player> player;
    Ref<SceneObject> jetPackObject, basketballObject, shieldObject, EffectSpeedUp, ScaleUpEffect;
    /// Set by the basketball court.
    bool holdsBasketball = false;
    std::vector<BoosterType> BoosterTypes;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { ChangeSkeleton(); }
    void Apply(BoosterType type);
    void Undo(BoosterType type);
    void SetShield(bool on);
    void Shrink();
    Sequence StopBoosterAfter(BoosterType type, float seconds);

    SequenceHandle _ieStopBooster;
    Tween growth;
};

} // namespace Lockbreak_reskin

using Lockbreak_reskin::PlayerBooster;
