// What the player can use in the town: the car, which it drives, and the basketballs, which it throws at
// the hoop. Each carries an ObjectCanUse, which the aim finds and outlines.
#pragma once

#include <array>

#include "engine/physics/Vehicle.h"
#include "framework/core/EventManager.h"
#include "game/Forward.h"

class Camera;
class Outline;
class Text;
class ButtonCarMove;
class Vehicle;

enum class ObjectType : std::uint8_t { None, Basketball, Car };

class ObjectCanUse final : public Component {
public:
    Outline* OutLine() const { return outLine.Get(); }
    ::ObjectType ObjectType() const { return objectType; }

    Ref<Outline> outLine;
    ::ObjectType objectType = ObjectType::None;

private:
    void OnStart() override;
};

/// The car's driving, which its buttons steer. It rolls on `vehicle`.
class CarController final : public Component {
public:
    enum Slot { TurnLeftSlot, TurnRightSlot, ThrottleSlot, ReverseSlot, HandbrakeSlot, kSlots };

    void SteerLeft() { vehicle->steer = -1; }
    void SteerRight() { vehicle->steer = 1; }
    void AccelerateForward() { vehicle->throttle = 1; }
    void Reverse() { vehicle->throttle = -1; }
    /// Listens to the buttons in the slots; empty slots leave the car to coast.
    void SetUpTouchControls();

    Ref<Vehicle> vehicle;
    std::array<Ref<ButtonCarMove>, kSlots> touchButtons{};
    /// Slowing down with no pedal pressed.
    bool isDecelerating = true;

private:
    void OnPhysicsStep() override;
};

/// The car that the player can drive.
class Car final : public Component {
public:
    bool IsJoin() const { return isJoin; }

    Ref<Camera> cam;
    Ref<ObjectCanUse> objectCanUse;
    bool isJoin = false;
    /// Bobs over the car while nobody drives it.
    Ref<SceneObject> objArrow;

private:
    void OnUpdate() override;
};

/// Raised for every basket.
struct ScoreEvent : GameEvent {};

/// The hoop's ring: a ball that falls through it scores.
class ScoreBasketball final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// The hoop's counter: every third basket pays 50 gold.
class Scoreboard final : public Component {
public:
    static constexpr int kPayout = 50;

    void OnScore(const ScoreEvent&);

    int score = 0;
    Ref<Text> scoreText;
    int maxScore = 3;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
};
