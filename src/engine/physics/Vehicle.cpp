#include "engine/physics/Vehicle.h"

namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kSpringDamping = 0.55f;
/// From straight ahead to full lock, a second.
constexpr float kSteeringRate = 5;
/// The share of the grip that full lock asks for at speed.
constexpr float kCorneringShare = 0.7f;
/// The share of a tyre's slip that it takes out in one step.
constexpr float kTyreStiffness = 0.6f;
constexpr float kHandbrakeGrip = 0.45f;
/// Tyres pull this share of the way down from the centre of mass: enough to lean the car, not to roll it.
constexpr float kLean = 0.25f;
/// Slower than this, the throttle drives whichever way the car rolls.
constexpr float kCrawl = 0.5f;
constexpr float kAirLevelling = 10;
constexpr float kAirDamping = 4;
/// The height of the car's up direction below which it lies on its side or roof.
constexpr float kTipped = 0.5f;
constexpr float kSecondsToRight = 1.5f;

} // namespace

void Vehicle::AddFourWheels(float track, float wheelbase) {
    for (const float z : {wheelbase / 2, -wheelbase / 2}) {
        for (const float x : {-track / 2, track / 2}) wheels.push_back({.mount = {x, wheelRadius, z}, .steers = z > 0});
    }
}

float Vehicle::Speed() const { return body ? glm::dot(body->velocity, Object().Forward()) : 0; }

void Vehicle::OnCreate() { body = Object().Get<Rigidbody>(); }

void Vehicle::OnPhysicsStep() {
    if (wheels.empty()) return;
    TurnWheels();
    for (Wheel& wheel : wheels) Bear(wheel);
    KeepUpright();
}

void Vehicle::OnUpdate() {
    rollDegrees = PositiveAngle(rollDegrees + glm::degrees(Speed() / wheelRadius) * Time::Delta());
    for (const Wheel& wheel : wheels) {
        if (wheel.model) wheel.model->SetLocalPosition(WheelPosition(wheel)).SetLocalRotation(WheelRotation(wheel));
    }
}

// The faster the car, the less the wheels turn, so that full lock is always a bend that it can take.
void Vehicle::TurnWheels() {
    const auto [back, front] =
        std::ranges::minmax_element(wheels, {}, [](const Wheel& wheel) { return wheel.mount.z; });
    const float wheelbase = front->mount.z - back->mount.z;
    const float lock = glm::degrees(std::atan2(wheelbase * grip * kCorneringShare, Speed() * Speed()));
    steering = MoveTowards(steering, std::clamp(steer, -1.0f, 1.0f), kSteeringRate * kStep);
    steerDegrees = steering * std::min(lock, maxSteerDegrees);
}

float Vehicle::Drive(float speed) const {
    const auto slow = [&](float strength) { return std::clamp(-speed / kStep, -strength, strength); };
    const float pedal = std::clamp(throttle, -1.0f, 1.0f);
    if (brake > 0) return slow(braking * Clamp01(brake));
    if (pedal == 0) return slow(coasting);
    if (pedal * speed < 0 && std::abs(speed) > kCrawl) return slow(braking * std::abs(pedal));
    const float share = speed / (pedal * (pedal > 0 ? topSpeed : reverseSpeed));
    return std::copysign(1.0f, pedal) * std::max(acceleration * (1 - share * std::abs(share)), -coasting);
}

void Vehicle::Bear(Wheel& wheel) {
    const SceneObject& car = Object();
    const Vec3 up = car.Up();
    const std::optional<RaycastHit> ground =
        Physics::Raycast(car.ToWorldPoint(wheel.mount) + up * springTravel, -up, 2 * springTravel + wheelRadius,
                         {groundLayers, Triggers::Ignore, body.Get()});
    wheel.grounded = ground.has_value();
    wheel.lift = ground ? std::min(springTravel + wheelRadius - ground->distance, springTravel) : -springTravel;
    if (!ground) return;

    // The spring carries its share of the weight exactly when the hub is at its mount, in any gravity.
    const float share = body->mass / float(wheels.size());
    const Vec3 gravity = Physics::Gravity();
    const float stiffness = Length(gravity) / springTravel;
    const float sinking = -glm::dot(body->VelocityAt(ground->point), ground->normal);
    const float spring = stiffness * (wheel.lift + springTravel) + 2 * kSpringDamping * std::sqrt(stiffness) * sinking;
    body->AddForceAt(ground->normal * (std::max(spring, 0.0f) * share), ground->point);

    const Vec3 axle = car.Rotation() * Euler(0, wheel.steers ? steerDegrees : 0, 0) * kRight;
    const Vec3 ahead = Normalized(glm::cross(axle, ground->normal)), aside = glm::cross(ground->normal, ahead);
    const Vec3 grasp = ground->point + up * (glm::dot(body->WorldCenterOfMass() - ground->point, up) * (1 - kLean));
    const Vec3 velocity = body->VelocityAt(grasp);
    const float hold = wheel.steers ? grip : grip * Lerp(1.0f, kHandbrakeGrip, brake);
    const float sideways = -glm::dot(velocity * (kTyreStiffness / kStep) + gravity, aside);
    const float forwards = Drive(glm::dot(body->velocity + gravity * kStep, ahead));
    body->AddForceAt((aside * std::clamp(sideways, -hold, hold) + ahead * forwards) * share, grasp);
}

// In the air the car levels itself; should it still end up on its side, it is put back on its wheels.
void Vehicle::KeepUpright() {
    SceneObject& car = Object();
    if (std::ranges::none_of(wheels, &Wheel::grounded)) {
        body->angularVelocity +=
            (glm::cross(car.Up(), kUp) * kAirLevelling - body->angularVelocity * kAirDamping) * kStep;
    }
    secondsStranded = car.Up().y < kTipped ? secondsStranded + kStep : 0;
    if (secondsStranded < kSecondsToRight) return;
    car.SetPose(body->WorldCenterOfMass() + kUp, Euler(0, YawOf(car.Forward()), 0));
    body->velocity = body->angularVelocity = {};
}
