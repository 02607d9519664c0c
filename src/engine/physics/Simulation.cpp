#include "engine/physics/Simulation.h"

#include "engine/scene/Engine.h"

namespace physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;
/// Solid colliders start to touch at the first gap and stop at the second, so that a resting contact holds.
constexpr float kTouchGap = 0.015f;
constexpr float kPartGap = 0.04f;
/// The same two for triggers are no gap at all and this one.
constexpr float kTriggerPartGap = 0.005f;
/// A step as low as this is a seam.
constexpr float kSeamHeight = 0.02f;
constexpr float kSameDirection = 0.99999f;
/// The least upward part of a normal that can be stood on: a slope of 60 degrees.
constexpr float kSteepestGround = 0.5f;
/// The least upward part of a normal that is not an upright wall's.
constexpr float kLeastLean = 1e-3f;
constexpr float kSlowestBounce = 1;

BodyState* AwakeBody(const Proxy& proxy) {
    BodyState* body = proxy.DynamicBody();
    return body && !body->IsAsleep() ? body : nullptr;
}

Vec3 VelocityOf(const Proxy& proxy) { return AwakeBody(proxy) ? proxy.body->rigidbody.velocity : Vec3{}; }
Vec3 TravelOf(const Proxy& proxy) { return proxy.DynamicBody() ? proxy.body->travel : Vec3{}; }

void WakeIfDisturbed(const Contact& contact, const Proxy& sleeper, const Proxy& other) {
    if (!sleeper.body || !sleeper.body->IsAsleep() || !contact.HasChanged(other)) return;
    // Two bodies that lie against each other must not keep each other awake.
    if (!other.DynamicBody() || other.body->IsRestless()) sleeper.body->Stir();
}

// Left to the solver, a character's run against a cliff or the rim of a ledge would be turned into a climb.
void StopAtCliff(const Constraint& constraint, const Gap& gap) {
    if (constraint.second || !constraint.first->IsCharacter()) return;
    if (gap.normal.y < kLeastLean || gap.normal.y >= kSteepestGround) return;
    Vec3& velocity = constraint.first->rigidbody.velocity;
    const Vec3 level = Flat(gap.normal);
    const float open = std::max(gap.distance - glm::dot(constraint.approach, gap.normal) - kRestingGap, 0.0f);
    const float excess = -glm::dot(velocity - constraint.surfaceVelocity, level) - open / kStep;
    if (excess > 0) velocity += level * (excess / glm::dot(level, level));
}

/// Whether they overlap now, or have passed through each other in this step.
void SenseTrigger(Contact& contact) {
    const Proxy &first = Proxy::Of(*contact.first), &second = Proxy::Of(*contact.second);
    contact.Remeasure(Depth::Skip);
    if (contact.touching) {
        contact.touching = contact.gap.distance <= kTriggerPartGap;
    } else {
        const Vec3 back = TravelOf(second) - TravelOf(first);
        contact.touching = contact.gap.distance <= 0 || Sweep(first.volume, back, second.volume, contact.gap);
    }
}

} // namespace

template <class Action> void Simulation::ForEachDynamicBody(Action action) {
    for (BodyState* body : bodies) {
        if (!body->rigidbody.IsKinematic()) action(*body);
    }
}

Simulation::Simulation() {
    Engine& engine = Engine::Get();
    engine.AddStep(Phase::Simulate, [this] { Step(); });
    engine.AddStep(Phase::Interpolate,
                   [this] { ForEachDynamicBody([](BodyState& body) { body.Interpolate(Time::StepFraction()); }); });
    // After the tweens and before the camera, so that a rider is never drawn behind its platform.
    engine.AddStep(Phase::Agents, [this] { ForEachDynamicBody([](BodyState& body) { body.FollowGround(); }); });
    // A driven collider's speed is known only if each frame's move is seen in that frame.
    engine.AddStep(Phase::Effects, [this] { tree.Refresh(); });
}

void Simulation::Step() {
    tree.Refresh();
    ForEachDynamicBody([&](BodyState& body) { body.Accelerate(gravity); });
    for (BodyState* body : bodies) {
        for (Proxy* part : body->parts) NoteNeighbours(*part);
    }
    const std::vector<Contact*>& near = contacts.FinishNoting();
    for (const Contact* contact : near) {
        if (contact->trigger) continue;
        WakeIfDisturbed(*contact, Proxy::Of(*contact->first), Proxy::Of(*contact->second));
        WakeIfDisturbed(*contact, Proxy::Of(*contact->second), Proxy::Of(*contact->first));
    }

    awake.clear();
    constraints.clear();
    origins.clear();
    gaps.clear();
    ForEachDynamicBody([&](BodyState& body) {
        if (!body.IsAsleep()) awake.push_back(&body);
    });
    for (Contact* contact : near) {
        if (!contact->trigger) Constrain(*contact);
    }
    SmoothSeams();
    for (const Constraint& constraint : constraints) {
        if (constraint.gapCount > 0) StopAtCliff(constraint, gaps[constraint.firstGap]);
    }
    solver.Solve(awake, constraints, gaps);
    SoftenKerbs();

    for (std::size_t i = 0; i < constraints.size(); ++i) origins[i].contact->touching |= constraints[i].impulse > 0;
    for (BodyState* body : awake) FindGround(*body);
    tree.Refresh();
    for (Contact* contact : near) {
        if (contact->trigger) SenseTrigger(*contact);
    }
    contacts.Announce();
}

void Simulation::NoteNeighbours(Proxy& part) {
    const Collider& own = part.collider;
    const LayerMask ignored = ignoredLayers[own.Object().GetLayer()] | own.ExcludedLayers();
    for (Proxy* other : tree.Within(part.bounds.Swept(VelocityOf(part) * kStep).Grown(kPartGap))) {
        if (other->body == part.body || other->collider.Object().IsIn(ignored)) continue;
        if (!own.Object().IsIn(other->collider.ExcludedLayers())) contacts.Note(part, *other);
    }
}

// A gap that would close within the step is constrained beforehand, so nothing is too fast for a thin wall.
void Simulation::Constrain(Contact& contact) {
    const Proxy *own = &Proxy::Of(*contact.first), *other = &Proxy::Of(*contact.second);
    const bool yields = own->DynamicBody() || other->DynamicBody();
    contact.Remeasure(yields ? Depth::Find : Depth::Skip);
    contact.touching = contact.gap.distance <= (contact.touching ? kPartGap : kTouchGap);
    contact.velocity = VelocityOf(*own) - VelocityOf(*other);

    Gap gap = contact.gap;
    if (!AwakeBody(*own)) {
        std::swap(own, other);
        gap = {gap.distance, -gap.normal, gap.point + gap.normal * gap.distance};
    }
    Constraint constraint{AwakeBody(*own), AwakeBody(*other)};
    if (!constraint.first) return;
    // Ground carries by moving its riders; only what comes from the side or from above shoves them.
    if (!other->DynamicBody() && gap.normal.y < kSteepestGround) {
        const Vec3 driven = other->DrivenVelocityAt(gap.point);
        if (driven != Vec3{}) constraint.surfaceVelocity = driven - constraint.first->GroundVelocityAt(gap.point);
    }
    const Vec3 velocity = VelocityOf(*own) - VelocityOf(*other) - constraint.surfaceVelocity;
    if (gap.distance > kPartGap) {
        const std::optional<Impact> impact = Sweep(own->volume, velocity * kStep, other->volume, gap);
        if (!impact) return;
        gap = impact->gap;
        constraint.approach = velocity * kStep * impact->fraction;
    }

    const Collider &one = own->collider, &another = other->collider;
    const bool slips = (constraint.first->IsCharacter() && gap.normal.y < kSteepestGround) ||
                       (constraint.second && constraint.second->IsCharacter() && -gap.normal.y < kSteepestGround);
    constraint.friction = slips ? 0 : std::min(one.Friction(), another.Friction());
    const float closing = -glm::dot(velocity, gap.normal);
    if (closing > std::max(kSlowestBounce, gap.distance / kStep)) {
        constraint.bounce = std::max(one.Bounce(), another.Bounce());
    }
    constraint.firstGap = gaps.size();
    AppendPatch(own->volume, other->volume, constraint.approach, gap, gaps);
    constraint.gapCount = gaps.size() - constraint.firstGap;
    constraints.push_back(constraint);
    origins.push_back({&contact, own, other, VelocityOf(*own).y});
}

// The edge of the next of two flush boxes would kick whatever slides over it. A collider that lies wholly
// behind a surface which already holds the body off cannot be reached, so it gets no say.
void Simulation::SmoothSeams() {
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        Constraint& edge = constraints[i];
        for (std::size_t j = 0; j < constraints.size() && !edge.second && edge.gapCount > 0; ++j) {
            const Constraint& face = constraints[j];
            if (origins[j].own != origins[i].own || face.second || face.gapCount == 0) continue;
            const Vec3 normal = gaps[face.firstGap].normal;
            if (glm::dot(normal, gaps[edge.firstGap].normal) > kSameDirection) continue;
            const Vec3 rise = origins[i].other->volume.Farthest(normal) - gaps[face.firstGap].point;
            if (glm::dot(rise, normal) <= kSeamHeight) edge.gapCount = 0;
        }
    }
}

// The top edge of a kerb lifts a character that runs at it, but must not throw it into the air as a ramp does.
void Simulation::SoftenKerbs() {
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        const Constraint& constraint = constraints[i];
        if (constraint.second || constraint.impulse <= 0 || constraint.bounce > 0) continue;
        const bool onTop = gaps[constraint.firstGap].point.y > origins[i].other->bounds.max.y - kRestingGap;
        float& rising = constraint.first->rigidbody.velocity.y;
        if (onTop && constraint.first->IsCharacter()) rising = std::min(rising, std::max(origins[i].rising, 0.0f));
    }
}

// The ground is what bears most of the body's weight.
void Simulation::FindGround(BodyState& body) {
    Collider* ground = nullptr;
    float heaviest = -1;
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        const Constraint& constraint = constraints[i];
        if (constraint.first != &body || origins[i].other->DynamicBody() || !origins[i].contact->touching) continue;
        if (gaps[constraint.firstGap].normal.y < kSteepestGround || constraint.impulse <= heaviest) continue;
        heaviest = constraint.impulse;
        ground = &origins[i].other->collider;
    }
    body.StandOn(ground);
}

} // namespace physics
