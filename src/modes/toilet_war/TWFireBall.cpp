/*
 * Flies a thrown ball along a direction fixed by SetInfo and bursts it on contact. Both ends of
 * its flight, the burst and the loss of its target, hand the ball back to the pool, so the state
 * of one throw is set or cleared again for the next.
 */
#include "modes/toilet_war/TWFireBall.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/effects/Effect.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "modes/toilet_war/TWConfig.h"

namespace {
constexpr Vec3 kBlastLift{0, 0.125f, 0};
constexpr float kBlastScale = 4;

// Index 3 with generation 2 gives 3 * 2^32 + 2, so the same index under another generation has a
// different key.
std::uint64_t IdOf(const SceneObject& object) {
    return (std::uint64_t(object.Identity().index) << 32) | object.Identity().generation;
}
} // namespace

void TWFireBall::SetInfo(TWIAttackTarget* attackTarget, int damageAmount) {
    target = attackTarget;
    speedMove = Game::Config().twConfig->fireBallSpeed;
    const Vec3 toward = attackTarget ? attackTarget->GetTransform().Position() - Position() : Vec3{};
    // A vector this short has no usable direction, so the ball gets none instead of a division by
    // nearly zero.
    direction = Length(toward) < 0.00001f ? Vec3{} : Normalized(toward);
    damage = damageAmount;
}

void TWFireBall::OnUpdate() {
    // A ball whose target has gone has nothing to fly at: it goes back rather than hang in the air.
    if (!target) return Game::Pool().DestroyTwFireBall(Object());
    Object().Translate(direction * speedMove * Time::Delta());
}

void TWFireBall::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tag::Ground) && !other.HasTag(Tag::Untagged)) return;
    Explode();
}

void TWFireBall::Explode() {
    Game::Pool().InstantiateEffect(EffectType::Explosive, Position() + kBlastLift).SetLocalScale(kBlastScale);
    Game::PlaySfx(SoundName::SfxExplosion);
    instanceId.clear();
    std::vector<Collider*> found = Physics::OverlapSphere(Position(), kBlastRadius, {layerMask, Triggers::Include});
    // The cut to four comes before fighters are told apart, so one with two colliders takes two
    // places yet is hurt once.
    found.resize(std::min(found.size(), std::size_t(kCollidersLookedAt)));
    for (Collider* collider : found) {
        auto* victim = collider->Object().Find<TWIAttackTarget>();
        if (!victim) continue;
        const std::uint64_t id = IdOf(victim->GetTransform());
        if (instanceId.contains(id) || victim->IsDie() || victim->GetShield()) continue;
        victim->GetDamageable().TakeDamage(float(damage), nullptr, false);
        instanceId.insert(id);
    }
    Game::Pool().DestroyTwFireBall(Object());
}
