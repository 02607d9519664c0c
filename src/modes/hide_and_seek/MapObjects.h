// The small parts of a Hide and Seek map: the root that places the player, the seekers' waiting room
// whose doors open when the seeking starts, a box that turns solid once the player has left it, and two
// markers.
#pragma once

#include "engine/scene/Component.h"

class BoxCollider;

/// On each map root: showing the map puts the player at its spawn.
class Map final : public Component {
public:
    void SetInfo();

    Ref<SceneObject> spawnPlayer;

private:
    void OnEnable() override { SetInfo(); }
};

/// The seekers wait behind its doors, which slide open while the seeking runs.
class WaittingRoom final : public Component {
public:
    Ref<SceneObject> door1, door2;
    Ref<SceneObject> currentPosDoor1Open, currentPosDoor2Open, currentPosDoor1Close, currentPosDoor2Close;

    /// Metres a second.
    static constexpr float kDoorSpeed = 3;

private:
    void OnUpdate() override;
};

/// A trigger until the player leaves it; solid from then on.
class BoxCheck final : public Component {
public:
    Ref<BoxCollider> boxCollider;

private:
    void OnTriggerExit(Collider& other) override;
};

/// Marks a prop that can be turned into.
class ObjectMorph final : public Component {};
/// Marks what the player attacks with.
class PlayerAttack final : public Component {};
