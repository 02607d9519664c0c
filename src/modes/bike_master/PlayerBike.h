// What rides on the bike besides its physics: the rider, who dies on a kill surface and counts the deaths
// at the checkpoint last passed, and the bike's boosters. Both live and die with their bike; the counters
// start from zero on every new one.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

class BoxCollider;
class Collider;
class Rigidbody;
struct BoosterEvent;

class PlayerBoosterBike final : public Component {
public:
    /// The hop of the double-jump booster.
    static constexpr float kDoubleJumpStrength = 50;

    /// Ends every booster, also on the HUD's buttons.
    void RemoveAllBooster();

    std::vector<BoosterType> BoosterTypes;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBooster(const BoosterEvent& event);

    /// The bike's own hop, which the double jump gives back when it ends.
    float ownHopStrength = 0;
};

class PlayerBike final : public Component {
public:
    /// The camera follows `LookAt`.
    void SetInfo();
    /// Once per bike: the boosters end, and with `Lose` the bike is replaced at the saved checkpoint.
    void Die(PopupType popupType);
    void SetUseJoystick(bool use);

    Ref<SceneObject> LookAt;
    Ref<Rigidbody> rb;
    bool useJoystick = true;
    /// The stabilisers: a wide box under the bike, for the stretches on twin rails.
    Ref<BoxCollider> Collider;
    /// Shows the stabilisers while their box is on.
    Ref<SceneObject> stabilisers;
    Ref<PlayerBoosterBike> playerBoosterBike;
    bool isPlayingDeathSound = false;
    bool isDying = false;
    int currentCheckpointID = 0;
    int deathsAtCurrentCheckpoint = 0;

    /// Switches the stabilisers on or off.
    void SetStabilisers(bool on);

private:
    void OnTriggerEnter(::Collider& other) override;
};
