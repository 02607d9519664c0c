/*
 * Steers a missile in a straight line to the centre of its target every frame and deals its damage
 * on entering a trigger tagged as a boss. A lost or dead target and a hit both end the same way,
 * with an explosion effect and the object handed back to the pool.
 */
#include "modes/toilet_war/TWMissile.h"

#include "engine/physics/Collider.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/effects/Effect.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "modes/toilet_war/TWConfig.h"

namespace {
constexpr Vec3 kBlastLift{0, 0.125f, 0};
constexpr float kHitScale = 4;
} // namespace

void TWMissile::SetInfo(TWIAttackTarget* attackTarget) {
    target = attackTarget;
    speed = Game::Config().twConfig->missileSpeed;
}

void TWMissile::OnUpdate() {
    if (!target || target->IsDie()) {
        Game::Pool().InstantiateEffect(EffectType::Explosive, Position() + kBlastLift);
        return Game::Pool().DestroyMissile(Object());
    }
    const Vec3 aim = target->GetCenterTransform().Position();
    const Vec3 toward = aim - Position();
    const float step = speed * Time::Delta();
    // A step that would reach or overshoot the aim lands on it instead: at speed 14 and a 0.02 s
    // frame the step is 0.28, so from 0.2 away the missile stops exactly there.
    Object().SetPosition(Length(toward) <= step ? aim : Position() + Normalized(toward) * step);
    if (Length(toward) > 1e-4f) Object().LookAt(aim);
}

void TWMissile::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tag::Boss)) return;
    Game::Pool().InstantiateEffect(EffectType::Explosive, other.Position() + kBlastLift).SetLocalScale(kHitScale);
    Game::PlaySfx(SoundName::SfxBoom);
    if (target && !target->IsDie()) target->GetDamageable().TakeDamage(kDamage, nullptr, false);
    Game::Pool().DestroyMissile(Object());
}
