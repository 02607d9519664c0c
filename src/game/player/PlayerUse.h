// The player's parts for what Craft Haven lets it use: the aim that finds a usable object in the middle of
// the view, the car it drives, and the basketball it holds. They run in every mode, and find nothing to
// use outside the town.
#pragma once

#include "engine/base/Signal.h"
#include "engine/physics/Physics.h"
#include "game/Forward.h"

class CarController;
class Outline;
class ObjectCanUse;

/// Outlines the usable object that the camera looks at, and unlocks the use button.
class PlayerOutLine final : public Component {
public:
    SceneObject* CurrentHit() const;

    static constexpr float kAimRadius = 0.35f;

    LayerMask layerMask = 0;
    float distanceRay = 12;
    std::optional<RaycastHit> hit;
    Ref<Outline> currenthit;

private:
    void OnUpdate() override;
    void Forget();
};

class PlayerCar final : public Component {
public:
    /// The car aimed at or driven.
    Ref<CarController> currentCar;
};

class PlayerBasketball final : public Component {
public:
    /// Throws the held ball along the view, and upwards.
    void ShootBasketball();
    bool IsHasBasketball1() const;

    float speed = 10;
    Ref<SceneObject> currentSpawn;
    Ref<::Player> _player;
    /// A ball thrown, which came from the pool.
    Signal<SceneObject&> onThrown;

private:
    /// The touch field's shoot button throws.
    void OnStart() override;
};
