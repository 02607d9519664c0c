#pragma once

#include <vector>

#include "engine/physics/Physics.h"

/// A car on sprung rays. Its object, unscaled, also needs a Rigidbody of any mass and a collider that
/// clears the ground by more than the springs' travel. Speeds are metres a second, and the other
/// strengths metres a second squared, so the car feels the same whatever it weighs.
class Vehicle final : public Component {
public:
    struct Wheel {
        /// The hub, in the car's space, when the car stands on level ground.
        Vec3 mount;
        bool steers = false;
        /// A child of the car, with its axle along x, that is given the wheel's pose in every frame.
        Ref<SceneObject> model;

        bool grounded = false;
        /// How far the hub is above its mount.
        float lift = 0;
    };

    // The controls.
    /// From -1, reverse, to 1. Against the way that the car rolls, it brakes.
    float throttle = 0;
    /// From -1, left, to 1. The wheels follow smoothly, so a button may set it all at once.
    float steer = 0;
    /// The handbrake, 0..1: it stops the car, and lets its tail slide.
    float brake = 0;

    std::vector<Wheel> wheels;
    float wheelRadius = 0.4f;
    float springTravel = 0.2f;
    float topSpeed = 18;
    float reverseSpeed = 7;
    float acceleration = 10;
    float braking = 18;
    /// How it slows with no control pressed.
    float coasting = 4;
    /// The hardest sideways pull that the tyres hold.
    float grip = 22;
    float maxSteerDegrees = 34;
    LayerMask groundLayers = kAllLayers;

    /// Adds two steered wheels at the front and two at the back, with the car's origin on the ground between them.
    void AddFourWheels(float track, float wheelbase);

    /// Negative in reverse.
    float Speed() const;
    // A wheel's pose in the car's space.
    Vec3 WheelPosition(const Wheel& wheel) const { return wheel.mount + kUp * wheel.lift; }
    Quat WheelRotation(const Wheel& wheel) const { return Euler(rollDegrees, wheel.steers ? steerDegrees : 0, 0); }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void TurnWheels();
    /// The acceleration that the controls ask of a wheel which would otherwise roll on at that speed.
    float Drive(float speed) const;
    void Bear(Wheel& wheel);
    void KeepUpright();

    Ref<Rigidbody> body;
    /// The control, smoothed.
    float steering = 0;
    float steerDegrees = 0;
    float rollDegrees = 0;
    float secondsStranded = 0;
};
