/*
 * Drives a bicycle's rigid body from the on-screen stick: physics steps turn and push it, while
 * frame updates smooth the stick into pose values and spin the wheels. With the stick off centre a
 * step drives, otherwise it coasts; the flying forces come on top, then the ground check, then a
 * hop, so that the hop is judged on fresh ground state. Hops and umbrella flights are sequences
 * that run across frames and share isGrounded, canJump, isUmbrellaFlying and isDescending with the
 * physics step. A flight saves gravity and drag first, changes them while it lasts, and puts them
 * back as the bike sinks.
 */
#include "modes/bike_master/BicycleController.h"

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "modes/bike_master/BikeAnimator.h"

namespace PedalkitScripts {

namespace {

constexpr float kSteerDeadZone = 0.1f;
// The push fades linearly to nothing at this many degrees off the wanted heading: 15 degrees off
// leaves 1 - 15/30 = half of it.
constexpr float kDriveCone = 30;
constexpr float kSprintAxis = 0.8f;
// Measured from the bike's origin downward. The ray itself is longer by kRayLift, 0.7 in all,
// because it starts that much higher.
constexpr float kGroundRay = 0.6f;
/// The ray starts a little above the bike's foot, so that it never starts inside the ground.
constexpr float kRayLift = 0.1f;
constexpr float kHopAnimationSeconds = 0.5f;
constexpr Vec3 kRisingGravity{0, -0.5f, 0};
constexpr float kRisingPush = 5;
constexpr float kDescentSeconds = 2;

// Does not limit `t`: a share above 1 would overshoot the target, so callers clamp it, which
// matters on long frames.
float Toward(float value, float target, float t) { return value + (target - value) * t; }
Vec3 Toward(Vec3 value, Vec3 target, float t) { return value + (target - value) * t; }

Quat HeadingOnly(Quat rotation) { return Euler(0, ToEuler(rotation).y, 0); }

} // namespace

void BicycleController::OnCreate() { Object().SetRotation(HeadingOnly(Object().Rotation())); }

void BicycleController::OnStart() {
    if (joystick) joystick->onRelease.Connect(*this, [this] { StopBicycle(); });
    // Drive and Fly take their speed limit from this copy. It is 0 until here, and at 0 Drive adds
    // no push.
    currentTopSpeed = topSpeed;
    joystick = Game::Ui().floatingJoystick;
}

void BicycleController::OnDestroy() {
    if (joystick) joystick->onRelease.Disconnect(*this);
}

// Without a joystick this reads as a centred stick, so the bike coasts.
Vec2 BicycleController::Stick() const { return joystick ? joystick->Direction() : Vec2{}; }

void BicycleController::OnUpdate() {
    ApplyCustomInput();
    TurnWheels();
}

void BicycleController::ApplyCustomInput() {
    if (!joystick) return;
    const Vec2 stick = Stick();
    const float t3 = Clamp01(3 * Time::Delta());
    // Inside the dead zone the steering eases back to zero and the body's spin is damped too; the
    // lean below follows the stick without a dead zone.
    if (std::abs(stick.x) < kSteerDeadZone) {
        customSteerAxis = Toward(customSteerAxis, 0, t3);
        rb->angularVelocity = Toward(rb->angularVelocity, Vec3{}, Clamp01(5 * Time::Delta()));
    } else {
        customSteerAxis = Toward(customSteerAxis, stick.x, t3);
    }
    customLeanAxis = Toward(customLeanAxis, stick.x, t3);
    customAccelerationAxis = rawCustomAccelerationAxis = stick.y;
    // The size alone counts, so pulling the stick fully back sets it as well.
    sprint = std::abs(stick.y) > kSprintAxis;
}

void BicycleController::OnPhysicsStep() {
    const Vec2 stick = Stick();
    // The test is for exactly zero: a tiny deflection already goes to Drive, which has its own
    // thresholds for pedalling and pushing.
    if (stick.x != 0 || stick.y != 0) {
        Drive(stick);
    } else {
        Coast();
    }
    const float speed = Length(rb->velocity);
    rb->centerOfMass = centerOfMassOffset;
    // Clamped before use, so the sway below keeps at least a tenth of its size even at a
    // standstill.
    pickUpSpeed = std::clamp(pickUpSpeed, 0.1f, 1.0f);
    cycleOscillation = pickUpSpeed * oscillationAmount * std::sin(-5 * float(Time::Now()));
    // The lean grows with speed up to 10 m/s: at 4 m/s it is 0.4 of the curve's value. The minus
    // sign tips it opposite to the sign of the stick's axis.
    turnLeanAmount = std::min(0.1f * speed, 1.0f) * -leanCurve.Evaluate(customLeanAxis);
    // Adds to what Drive or Coast has just done rather than replacing it.
    if (isUmbrellaFlying) Fly(stick);
    CheckGrounded();
    if (Input::WasKeyPressed(Key::Space)) Jump();

    const Vec3 velocity = rb->velocity;
    deceleration = Length(lastVelocity) - Length(velocity);
    lastDeceleration = deceleration;
    lastVelocity = velocity;
    pickUpSpeed = Toward(pickUpSpeed, Clamp01(speed / topSpeed), Clamp01(2 * Time::kPhysicsStep));
}

void BicycleController::Drive(Vec2 stick) {
    const float magnitude = Length(stick);
    const float speed = Length(rb->velocity);
    const float step = Time::kPhysicsStep;
    if ((std::abs(stick.x) > minMovementThreshold || std::abs(stick.y) > minMovementThreshold) && bikeAnimator) {
        // Below 0.5 m/s the pedalling fades in with speed, and the two branches meet at 0.5. At
        // 0.25 m/s with a full stick it is 0.7 * 1 * 2 * 0.25 = 0.35; at a standstill it is 0,
        // which stops the animation.
        float amount = 0.7f * (speed < 0.5f ? magnitude * 2 * speed : magnitude);
        // A bike already rolling fast keeps its legs going even under a light stick.
        amount = std::max(amount, Clamp01(speed / fastSpeedThreshold));
        if (amount > 0.1f) {
            bikeAnimator->StartBike(amount);
            isMoving = true;
            isMovingFast = speed >= fastSpeedThreshold;
        } else {
            bikeAnimator->StopBike();
            isMoving = isMovingFast = false;
        }
    }
    const Quat target = TargetHeading(stick);
    // Taken before the turn below, so the push is judged by how far off the bike was when the step
    // began.
    const float angle = AngleBetween(Object().Rotation(), target);
    TurnToward(target, std::min(magnitude, 1.0f) * steeringSpeed * step);
    // A stick held purely sideways turns the bike without pushing it. At the top speed the push
    // merely stops; speed gained otherwise, as on a slope, is not cut here.
    if (angle < kDriveCone && speed < currentTopSpeed && std::abs(stick.y) > minMovementThreshold) {
        currentAccelerationFactor = Toward(currentAccelerationFactor, magnitude, Clamp01(step / accelerationSmoothing));
        const Vec3 forward = Object().Forward();
        const float slope = std::abs(glm::dot(forward, kUp)) * 10 + 1;
        rb->AddForce(forward * Clamp01(1 - angle / kDriveCone) * movementForceMultiplier * torque *
                         currentAccelerationFactor * slope,
                     ForceMode::Acceleration);
    }
    // The tyres roll ahead and grip sideways, so the ride follows the heading.
    if (isGrounded) {
        const Vec3 forward = Object().Forward();
        const Vec3 flat = Flat(rb->velocity);
        const Vec3 along = forward * glm::dot(flat, forward);
        const Vec3 kept = Toward(flat, along, Clamp01(sideGrip * step));
        // The vertical speed is passed through untouched, so grip does not disturb a fall or a
        // hop.
        rb->velocity = {kept.x, rb->velocity.y, kept.z};
    }
}

void BicycleController::Coast() {
    const float step = Time::kPhysicsStep;
    currentSteerAngle = Toward(currentSteerAngle, 0, Clamp01(step * steeringSpeed));
    StopBicycle();
    const Vec3 flat = Toward(Flat(rb->velocity), Vec3{}, Clamp01(2 * step));
    rb->velocity = {flat.x, rb->velocity.y, flat.z};
    rb->angularVelocity = Toward(rb->angularVelocity, Vec3{}, Clamp01(2 * step));
    Vec3 euler = ToEuler(Object().Rotation());
    // The signed angle makes the tilt ease the short way: 350 degrees counts as -10 and goes up to
    // 0, not down through a whole turn.
    euler.z = Toward(SignedAngle(euler.z), 0, Clamp01(10 * step));
    Object().SetRotation(Euler(euler));
    // The next push builds up from nothing again.
    currentAccelerationFactor = 0;
}

void BicycleController::Fly(Vec2 stick) {
    const float step = Time::kPhysicsStep;
    const float magnitude = Length(stick);
    if (stick.x != 0 || stick.y != 0) {
        if ((std::abs(stick.x) > minMovementThreshold || std::abs(stick.y) > minMovementThreshold) && bikeAnimator) {
            bikeAnimator->StartBike(std::max(0.7f * magnitude, 0.3f));
            isMoving = true;
        }
        TurnToward(TargetHeading(stick), std::min(magnitude, 1.0f) * steeringSpeed * step);
        rb->AddForce(Object().Forward() * std::min(magnitude, 1.0f) * torque * movementForceMultiplier *
                         flyingSpeedMultiplier,
                     ForceMode::Acceleration);
        // Keeps the vertical speed, since this also runs while the bike is still rising.
        SetHorizontalSpeedCap(currentTopSpeed * flyingSpeedMultiplier, false);
    } else {
        if (isMoving && bikeAnimator) bikeAnimator->StopBike();
        const Vec3 flat = Toward(Flat(rb->velocity), Vec3{}, Clamp01(1.5f * step));
        rb->velocity = {flat.x, rb->velocity.y, flat.z};
    }
}

void BicycleController::SetHorizontalSpeedCap(float cap, bool zeroVertical) {
    const Vec3 flat = Flat(rb->velocity);
    const float speed = Length(flat);
    // Leaves early even when `zeroVertical` is set, so the vertical speed is cleared only when the
    // cap bites. It also keeps a standing bike out of the division below, given a cap of 0 or
    // more.
    if (speed <= cap) return;
    // Scales both axes alike, so the direction stays: (6, 8) under a cap of 5 becomes (3, 4).
    const Vec3 capped = flat * (cap / speed);
    rb->velocity = {capped.x, zeroVertical ? 0 : rb->velocity.y, capped.z};
}

Quat BicycleController::TargetHeading(Vec2 stick) const {
    float cameraYaw = 0;
    if (const Camera* camera = Camera::Main()) cameraYaw = ToEuler(camera->Object().Rotation()).y;
    // With x first, the angle is counted from stick-up toward the right: (0, 1) is 0 and (1, 0) is
    // 90, which a camera yaw of 30 turns into 120. Without a main camera the heading is in world
    // axes.
    return Euler(0, glm::degrees(std::atan2(stick.x, stick.y)) + cameraYaw, 0);
}

void BicycleController::TurnToward(Quat target, float t) {
    // `t` is a share of the angle still left, so the turn is quick at first and slows as it nears
    // the target.
    Object().SetRotation(Slerp(Object().Rotation(), target, Clamp01(t)));
    KeepHeading();
}

void BicycleController::KeepHeading() { Object().SetLocalRotation(HeadingOnly(Object().LocalRotation())); }

void BicycleController::Straighten(float t, float spin) {
    Object().SetRotation(Slerp(Object().Rotation(), HeadingOnly(Object().Rotation()), Clamp01(t)));
    rb->angularVelocity = Toward(rb->angularVelocity, Vec3{}, Clamp01(spin));
}

void BicycleController::CheckGrounded() {
    // Flight has cleared isGrounded and it must stay so, even while the bike is still within the
    // ray's reach at take-off.
    if (isUmbrellaFlying) return;
    const Vec3 from = Object().Position() + kUp * kRayLift;
    const bool hit =
        Physics::Raycast(from, kDown, kGroundRay + kRayLift, {kAllLayers, Triggers::Ignore, rb.Get()}).has_value();
    // A landing is the ray finding the ground after it had lost it. Just after a hop the bike is still on
    // the ground, though no longer grounded: that gives no second hop.
    if (hit) {
        if (!rayHadGround) {
            // Gives the hop back on touchdown without waiting for the rest of the cooldown.
            if (!isDescending) canJump = true;
            // Short drops, such as off a kerb, land without the effect.
            if (wasInAir && airTime > minAirTimeForLanding) {
                if (landingEffect) landingEffect->Play();
                wasInAir = false;
            }
            airTime = 0;
        }
        isGrounded = true;
    } else {
        isGrounded = false;
        wasInAir = true;
        airTime += Time::kPhysicsStep;
    }
    rayHadGround = hit;
    isAirborne = !isGrounded;
}

void BicycleController::Jump() {
    // The ground check may set isGrounded again on the very next step after a hop; canJump is what
    // then holds back a second one.
    if (!isGrounded || !canJump || isUmbrellaFlying || isDescending) return;
    isGrounded = canJump = false;
    isBunnyHopping = true;
    bunnyHopAmount = 1;
    if (bikeAnimator) bikeAnimator->Jump(true);
    rb->AddForce(kUp * bunnyHopStrength, ForceMode::VelocityChange);
    // Despite its name, jumpHeight is a limit on upward speed, in metres a second.
    if (rb->velocity.y > jumpHeight) rb->velocity.y = jumpHeight;
    Game::PlaySfx(SoundName::SfxJump);
    hop = StartSequence(HopEnds());
}

Sequence BicycleController::HopEnds() {
    co_await Wait{kHopAnimationSeconds};
    if (bikeAnimator) bikeAnimator->Jump(false);
    isBunnyHopping = false;
    bunnyHopAmount = 0;
    // The cooldown counts from the hop, so only the rest is waited: 1.5 - 0.5 = 1 second with the
    // defaults.
    co_await Wait{jumpCooldown - kHopAnimationSeconds};
    canJump = true;
}

void BicycleController::UseUmbrella() {
    // Refusing a second flight also protects the saved gravity and drag, which would otherwise be
    // overwritten with the flight's own values. The ground is not required, but a hop still
    // cooling down blocks it.
    if (isUmbrellaFlying || isDescending || !canJump) return;
    flight = StartSequence(Flight());
}

Sequence BicycleController::Flight() {
    rb->velocity.y = 0;
    if (umbrellaObject) umbrellaObject->SetActive(true);
    isGrounded = false;
    isUmbrellaFlying = true;
    flyTimer = 0;
    if (bikeAnimator) bikeAnimator->SetUmbrellaMode(true);
    // Has a floor, so low starts still end well up: with flyHeight 10, from y = 2 it is max(12,
    // 15) = 15, and from y = 20 it is 30.
    targetHeight = std::max(Object().Position().y + flyHeight, flyHeight + 5);
    originalGravity = Physics::Gravity();
    originalDrag = rb->drag;
    originalAngularDrag = rb->angularDrag;
    rb->drag = flyingDragMultiplier * originalDrag;
    rb->angularDrag = flyingDragMultiplier * originalAngularDrag * 2;
    Physics::SetGravity(kRisingGravity);

    while (Object().Position().y < targetHeight && isUmbrellaFlying) {
        rb->AddForce(kUp * (ascendSpeed * boostedAscendMultiplier * kRisingPush), ForceMode::Acceleration);
        // The push is far stronger than the climb needs, 5 * 10 * 5 = 250 with the defaults, so
        // this limit is what sets the rising speed.
        if (rb->velocity.y > ascendSpeed) rb->velocity.y = ascendSpeed;
        // Only with the stick released, so that it does not work against the turn Fly is making.
        if (Length(Stick()) == 0) Straighten(3 * Time::Delta(), 5 * Time::Delta());
        co_await NextFrame;
    }
    Physics::SetGravity({});
    rb->velocity.y = 0;
    rb->useGravity = false;

    // The timer starts at the target height, so the climb does not use up flyDuration.
    while (flyTimer < flyDuration && isUmbrellaFlying) {
        flyTimer += Time::Delta();
        const Vec3 at = Object().Position();
        // Pins the height every frame, whatever the physics did to it, and leaves x and z to the
        // ride.
        Object().SetPosition({at.x, targetHeight, at.z});
        if (Length(Stick()) == 0) Straighten(5 * Time::Delta(), 10 * Time::Delta());
        SetHorizontalSpeedCap(currentTopSpeed * flyingSpeedMultiplier, true);
        co_await NextFrame;
    }
    co_await DescendRoutine();
}

Sequence BicycleController::DescendRoutine() {
    // Clearing this first ends Fly's forces and lets the ground check run again, while
    // isDescending goes on blocking hops and another umbrella.
    isUmbrellaFlying = false;
    isDescending = true;
    Physics::SetGravity(originalGravity);
    rb->useGravity = true;
    for (float elapsed = 0; elapsed < kDescentSeconds; elapsed += Time::Delta()) {
        // Each frame closes a growing share of what is left, so the drag is soon nearly back.
        const float t = Clamp01(elapsed / kDescentSeconds);
        rb->drag = Toward(rb->drag, originalDrag, t);
        rb->angularDrag = Toward(rb->angularDrag, originalAngularDrag, t);
        rb->AddForce(kDown * descendSpeed, ForceMode::Acceleration);
        if (Length(Stick()) == 0) Straighten(3 * Time::Delta(), 5 * Time::Delta());
        co_await NextFrame;
    }
    // The easing only approaches the saved values, so they are set exactly at the end.
    rb->drag = originalDrag;
    rb->angularDrag = originalAngularDrag;
    if (umbrellaObject) umbrellaObject->SetActive(false);
    if (bikeAnimator) bikeAnimator->SetUmbrellaMode(false);
    isDescending = false;
    co_await Until([this] { return isGrounded; });
}

void BicycleController::CancelUmbrellaFlight() {
    // Read before the flags are cleared: the saved drags are meaningful only once a flight has
    // begun, and before the first one they are 0.
    const bool wasFlying = isUmbrellaFlying || isDescending;
    flight.Stop();
    isUmbrellaFlying = isDescending = false;
    Physics::SetGravity(Physics::kEarthGravity);
    rb->useGravity = true;
    if (wasFlying) {
        rb->drag = originalDrag;
        rb->angularDrag = originalAngularDrag;
    }
    if (umbrellaObject) umbrellaObject->SetActive(false);
    if (bikeAnimator) bikeAnimator->SetUmbrellaMode(false);
    bunnyHopAmount = 0;
    isBunnyHopping = false;
    flyTimer = targetHeight = 0;
    // Not grounded until the next physics step looks; with the air state cleared, time spent in
    // the flight cannot set off the landing effect.
    isGrounded = wasInAir = false;
    airTime = 0;
    rb->velocity = rb->angularVelocity = {};
}

void BicycleController::ResetCharacter() {
    flight.Stop();
    isUmbrellaFlying = isDescending = false;
    Physics::SetGravity(Physics::kEarthGravity);
    rb->useGravity = true;
    if (umbrellaObject) umbrellaObject->SetActive(false);
    if (bikeAnimator) bikeAnimator->SetUmbrellaMode(false);
    Log::Info("Nhân vật đã reset, trọng lực và vị trí được đặt lại.");
}

void BicycleController::StopBicycle() {
    // Without an animator the moving flags stay as they were.
    if (!bikeAnimator) return;
    bikeAnimator->StopBike();
    isMoving = isMovingFast = false;
}

void BicycleController::TurnWheels() {
    const float along = glm::dot(rb->velocity, Object().Forward());
    // Rolling without slipping: speed over radius is radians a second, so 3.5 m/s on a 0.35 wheel
    // is 10, about 573 degrees a second. Rolling backward gives a negative turn.
    const float degrees = glm::degrees(along / wheelRadius) * Time::Delta();
    for (const Ref<SceneObject>& wheel : {fPhysicsWheel, rPhysicsWheel}) {
        if (wheel) wheel->Rotate({degrees, 0, 0});
    }
    // The crank turns with the rear wheel while the rider pedals, and rests while the bike coasts.
    crankSpeed = PositiveAngle(crankSpeed + (isMoving ? degrees * 0.5f : 0));
    // Despite its name, crankSpeed is an angle in degrees. It is set outright here, whereas the
    // wheels are turned by a step at a time.
    if (crank) crank->SetLocalEuler({crankSpeed, 0, 0});
}

} // namespace PedalkitScripts
