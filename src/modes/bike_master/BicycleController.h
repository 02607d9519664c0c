// The Bike Master bicycle: one rigid body on the hub scene that turns toward the stick, as the camera sees
// it, and is pushed ahead by an acceleration; it hops, and flies under an umbrella. The flight changes the
// world's gravity, which every body shares: rising under (0, -0.5, 0), hovering under none, and sinking back
// under what was there before. Speeds are metres a second, times seconds and angles degrees.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"

class FloatingJoystick;
class ParticleSystem;
class Rigidbody;
class BikeAnimator;

namespace PedalkitScripts {

/// Maps the lean axis, -1..1, to how far the rider leans.
struct LeanCurve {
    float scale = 1;
    float Evaluate(float axis) const { return scale * std::clamp(axis, -1.0f, 1.0f); }
};

class BicycleController final : public Component {
public:
    /// Hops only when grounded, free to, and not under the umbrella.
    void Jump();
    /// The space key.
    void JumpKey() { Jump(); }
    /// Lifts the bike `flyHeight` up, holds it there `flyDuration` seconds, and lets it sink back.
    void UseUmbrella();
    /// Ends a flight at once, and gives the world its usual gravity back.
    void CancelUmbrellaFlight();
    /// As after a spawn: no flight, the usual gravity.
    void ResetCharacter();
    void StopBicycle();

    bool IsFlying() const { return isUmbrellaFlying || isDescending; }

    // Links.
    Ref<FloatingJoystick> joystick;
    Ref<Rigidbody> rb;
    Ref<BikeAnimator> bikeAnimator;
    Ref<SceneObject> umbrellaObject;
    Ref<ParticleSystem> landingEffect;
    /// The wheels and the crank, turned as the bike rolls; the kit drove them with joints.
    Ref<SceneObject> fPhysicsWheel, rPhysicsWheel, crank;

    // Tuning of the template.
    LeanCurve leanCurve;
    float torque = 1;
    float topSpeed = 10;
    Vec3 centerOfMassOffset{};
    float oscillationAmount = 1;
    float wheelRadius = 0.35f;
    /// The share of its sideways slide that the tyres take away in a second.
    float sideGrip = 8;

    float steeringSpeed = 15;
    float movementForceMultiplier = 2;
    float minMovementThreshold = 0.05f;
    float fastSpeedThreshold = 10;
    float accelerationSmoothing = 0.5f;
    float bunnyHopStrength = 15;
    float jumpCooldown = 1.5f;
    float jumpHeight = 2;
    float minAirTimeForLanding = 0.5f;
    float flyHeight = 10;
    float flyDuration = 10;
    float ascendSpeed = 5;
    float boostedAscendMultiplier = 10;
    float descendSpeed = 3;
    float flyingSpeedMultiplier = 0.5f;
    float flyingDragMultiplier = 2;
    float leanIntensity = 2.5f;
    float animationSpeedThreshold = 5;
    float turnSmoothness = 5;

    // State.
    bool isGrounded = true;
    bool canJump = true;
    bool isBunnyHopping = false;
    float bunnyHopAmount = 0;
    bool isMoving = false;
    bool isMovingFast = false;
    bool wasInAir = false;
    float airTime = 0;
    /// Whether the ground ray hit at its last look.
    bool rayHadGround = true;
    bool isUmbrellaFlying = false;
    bool isDescending = false;
    float flyTimer = 0;
    float targetHeight = 0;
    Vec3 originalGravity{};
    float originalDrag = 0;
    float originalAngularDrag = 0;
    float currentAccelerationFactor = 0;
    float currentTopSpeed = 0;
    float currentSteerAngle = 0;
    float customSteerAxis = 0;
    float customLeanAxis = 0;
    float customAccelerationAxis = 0;
    float rawCustomAccelerationAxis = 0;
    bool sprint = false;
    float cycleOscillation = 0;
    float turnLeanAmount = 0;
    float pickUpSpeed = 0;
    Vec3 movementDirection{};
    float turnDirection = 0;

    // What the kit's rider pose and sounds read.
    bool isAirborne = false;
    bool isReversing = false;
    float crankSpeed = 0;
    float deceleration = 0;
    float lastDeceleration = 0;
    Vec3 lastVelocity{};
    int bunnyHopInputState = 0;
    bool wheelieInput = false;
    float wheeliePower = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    Vec2 Stick() const;
    void ApplyCustomInput();
    void Drive(Vec2 stick);
    void Coast();
    void Fly(Vec2 stick);
    void CheckGrounded();
    void TurnWheels();
    /// The heading that the stick asks for, as the main camera sees it.
    Quat TargetHeading(Vec2 stick) const;
    void TurnToward(Quat target, float t);
    /// Turns upright, heading kept, by `t`, and slows the spin by `spin`.
    void Straighten(float t, float spin);
    void KeepHeading();
    void SetHorizontalSpeedCap(float cap, bool zeroVertical);

    Sequence Flight();
    Sequence DescendRoutine();
    Sequence HopEnds();

    SequenceHandle flight, hop;
};

/// A kit button: pressed, it holds its direction; released, zero. Nothing reads it.
class MobileButtonHandler final : public Component {
public:
    void OnPress() { buttonPressed = direction; }
    void OnRelease() { buttonPressed = 0; }

    int buttonPressed = 0;
    int direction = 0;
};

} // namespace PedalkitScripts
