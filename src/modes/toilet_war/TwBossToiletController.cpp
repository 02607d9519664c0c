/*
 * Drives a boss toilet with a four-state brain. Each tick updates the brain and then looks for the
 * nearest target, which the states read on the next tick: Idle and Move look for a fight, Attack
 * strikes and waits, and Die reports the death. Damage comes in through the damageable, which
 * lowers Hp and switches the brain to Die at zero. SetInfo has to run before any of this, as it
 * creates the brain and links the damageable.
 */
#include "modes/toilet_war/TwBossToiletController.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "framework/core/WaitUtils.h"
#include "game/data/AnimatorParameters.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "modes/toilet_war/TWFireBall.h"
#include "modes/toilet_war/TWHealBar.h"
#include "modes/toilet_war/TWMotion.h"
#include "modes/toilet_war/ToiletWarController.h"

namespace {

constexpr float kArrivedDistance = 2;
constexpr float kTurnSeconds = 0.3f;
constexpr float kMeleeDelay = 3;
constexpr float kFireBallDelay = 5;
constexpr float kMeleeBlowSeconds = 0.3f;
constexpr float kThrowSeconds = 1;
constexpr float kHitEffectSeconds = 1;
constexpr float kDeathReportSeconds = 0.5f;
constexpr int kBlowDamage = 1;
/// How far beyond its reach a melee boss still swings at a target that steps back.
constexpr float kReachSlack = 0.6f;

struct TWBossAction : FSMAction {
    TWBossAction(FSMState& state, TwBossToiletController& boss, AIBehaviour& brain)
        : FSMAction(state), toiletController(boss), behaviour(brain) {}
    TwBossToiletController& toiletController;
    AIBehaviour& behaviour;
};

struct TWBossIdleAction final : TWBossAction {
    using TWBossAction::TWBossAction;
    void OnEnter() override {
        toiletController.stateEnemy = StateEnemy::Idle;
        toiletController.animator->SetIdle();
        toiletController.RefreshAgent();
        realTimeIdle = 0;
        controller = ToiletWarController::Instance;
    }
    void OnUpdate(float dt) override {
        // Outside play the boss stays idle and its rest time stands still, which is what holds the
        // bosses during a pause and before the go sign.
        if (!controller || !controller->IsPlaying()) return;
        if (TWIAttackTarget* target = toiletController.targetEnemy.Get()) {
            toiletController.Face(target->GetTransform().Position());
            return behaviour.ChangeState(AiState::Move);
        }
        realTimeIdle += dt;
        // With no target the boss rests for 2 seconds and then wanders off; a target found earlier
        // has already sent it to Move above.
        if (realTimeIdle >= float(TimeIdle)) return behaviour.ChangeState(AiState::Move);
        if (toiletController.IsDie()) behaviour.ChangeState(AiState::Die);
    }

    int TimeIdle = 2;
    Ref<ToiletWarController> controller;
    float realTimeIdle = 0;
};

struct TWBossMoveAction final : TWBossAction {
    using TWBossAction::TWBossAction;
    void OnEnter() override {
        toiletController.stateEnemy = StateEnemy::Run;
        toiletController.RefreshAgent();
        toiletController.SetCanMove(true);
        toiletController.animator->SetMove();
        toiletController.agent->SetEnabled(true);
        // A new place to wander to is drawn on each entry, and it is used only while there is no
        // target.
        if (ToiletWarController::Instance) randomPos = ToiletWarController::Instance->RandomMonsterPos();
        if (TWIAttackTarget* target = toiletController.targetEnemy.Get()) {
            toiletController.Face(target->GetTransform().Position());
        }
    }
    void OnUpdate(float) override {
        if (toiletController.IsDie()) return behaviour.ChangeState(AiState::Die);
        if (TWIAttackTarget* target = toiletController.targetEnemy.Get()) {
            const Vec3 there = target->GetTransform().Position();
            toiletController.MoveTo(there);
            // The dead target is tested before the distance, so a boss standing next to a body
            // goes idle instead of attacking it.
            if (target->IsDie()) return behaviour.ChangeState(AiState::Idle);
            if (Distance(toiletController.Position(), there) <= toiletController.rangeAtk) {
                return behaviour.ChangeState(AiState::Attack);
            }
            return;
        }
        toiletController.MoveTo(randomPos);
        // The distance is measured on the ground, so a map point that lies higher or lower than
        // the boss can still be reached.
        if (FlatDistance(toiletController.Position(), randomPos) < kArrivedDistance)
            behaviour.ChangeState(AiState::Idle);
    }
    void OnExit() override { toiletController.SetCanMove(false); }

    Vec3 randomPos;
};

struct TWBossAttackAction final : TWBossAction {
    using TWBossAction::TWBossAction;
    void OnEnter() override {
        toiletController.stateEnemy = StateEnemy::Attack;
        toiletController.RefreshAgent();
        isAttack = false;
        delayAtk = toiletController.attackType == ToiletAttackType::FireBall ? kFireBallDelay : kMeleeDelay;
    }
    void OnUpdate(float) override {
        if (toiletController.IsDie()) return behaviour.ChangeState(AiState::Die);
        TWIAttackTarget* target = toiletController.targetEnemy.Get();
        if (!target) return behaviour.ChangeState(AiState::Idle);
        // The flag stays up through the blow and the wait after it: 0.3 + 3 = 3.3 seconds for a
        // melee boss, 1 + 5 = 6 for a thrower. Until then the boss only watches for its own death
        // or the loss of its target.
        if (isAttack) return;
        // A blow cannot land across the yard: a target that got away is chased again.
        if (toiletController.attackType == ToiletAttackType::Attack &&
            Distance(toiletController.Position(), target->GetTransform().Position()) >
                toiletController.rangeAtk + kReachSlack) {
            // Move hands over to Attack at rangeAtk, but the chase starts again only 0.6 beyond
            // it. With a reach of 2 the boss attacks from 2.0 and gives up past 2.6, so a target
            // at the edge does not make it flip between the two states.
            return behaviour.ChangeState(AiState::Move);
        }
        FaceOver(toiletController, target->GetTransform().Position(), kTurnSeconds);
        toiletController.animator->Attack();
        isAttack = true;
        // The callbacks run seconds later, when the boss or this action may be gone, so both are
        // held as refs and tested before use.
        const Ref self(this);
        const float delay = delayAtk;
        toiletController.Attack([self, delay, boss = Ref(toiletController)] {
            if (!boss) return;
            boss->DelayedCall(
                delay,
                [self] {
                    if (self) self->isAttack = false;
                },
                Clock::Game);
        });
    }
    void OnExit() override { isAttack = false; }

    bool isAttack = false;
    float delayAtk = kMeleeDelay;
};

struct TWBossDeadAction final : TWBossAction {
    using TWBossAction::TWBossAction;
    void OnEnter() override {
        TwBossToiletController& boss = toiletController;
        boss.stateEnemy = StateEnemy::Death;
        boss.animator->SetDie();
        boss.RefreshAgent();
        boss.SetCanMove(false);
        // A dead boss no longer looks for targets, so this stays cleared.
        boss.targetEnemy = {};
        boss.ActiveColider(false);
        boss.healthBar->ShowHealBar(false);
        boss.agent->speed = 0;
        // The round strikes the boss from its list when this event arrives, so the win comes half
        // a second after the last boss falls.
        boss.DelayedCall(
            kDeathReportSeconds,
            [&boss] { EventManager::Instance().Raise(TWDieEvent(boss.Object(), ToiletCharacterType::BossToilet)); },
            Clock::Game);
    }
};

} // namespace

struct TWBossActions {
    using Idle = TWBossIdleAction;
    using Move = TWBossMoveAction;
    using Attack = TWBossAttackAction;
    using Dead = TWBossDeadAction;
};

TWBossBehaviour::TWBossBehaviour(TwBossToiletController& boss)
    : FourStateBrain("Twboss FSM", boss), ToiletController(boss) {}

// The animator

void TWBossAnimator::SetIdle() { animator->SetTrigger(AnimatorParameters::IDLE); }
void TWBossAnimator::Attack() { animator->SetTrigger("Attack"); }
void TWBossAnimator::SetDie() { animator->SetTrigger("Die"); }
void TWBossAnimator::SetMove() { animator->SetTrigger("Move"); }
void TWBossAnimator::SetAttack(bool isAttack) { animator->SetBool(AnimatorParameters::IS__ATTACK, isAttack); }

// Damage

void TWBossToiletDamageable::TakeDamage(float damage, TWIDamageDealer*, bool) {
    TwBossToiletController& boss = *soldier;
    // Further hits on a dead boss end here, so the Die state is not entered again and no second
    // death is reported.
    if (boss.Hp <= 0) return;
    if (damage > float(boss.Hp)) {
        boss.Hp = 0;
    } else {
        // The damage is cut to a whole number: 2 on an Hp of 3 leaves 1, and 0.5 takes nothing.
        // Damage above Hp takes the other branch, which leaves the bar alone because the Die state
        // hides it.
        boss.Hp = std::max(boss.Hp - int(damage), 0);
        boss.healthBar->ShowHealBar(true);
        boss.UpdateHp();
    }
    const Vec3 center = boss.centerPos->Position();
    const Ref pow = Game::Pool().InstantiateTwEffctPow().SetPosition(center);
    const Ref hit = Game::Pool().InstantiateTwEffctHit2().SetPosition(center);
    // The effects belong to the hub, and the pool outlives the boss.
    Game::Ui().DelayedCall(kHitEffectSeconds, [pow, hit] {
        if (pow) Game::Pool().DestroyTwEffctPow(*pow);
        if (hit) Game::Pool().DestroyTwEffectHit2(*hit);
    });
    if (boss.Hp == 0) boss.behaviour->ChangeState(AiState::Die);
}

// The boss

TwBossToiletController::TwBossToiletController() = default;
TwBossToiletController::~TwBossToiletController() = default;

TWIDamageable& TwBossToiletController::GetDamageable() const { return *damageable; }

void TwBossToiletController::SetInfo() {
    behaviour = std::make_unique<TWBossBehaviour>(*this);
    behaviour->StartCalculating();
    damageable = Object().FindInChildren<TWBossToiletDamageable>();
    damageable->Init(*this);
    healthBar->ShowHealBar(true);
    ActiveColider(true);
    animator->SetIdle();
    // The bar does not show these values yet; the spawner calls UpdateHp once the boss is in
    // place.
    maxHp = Hp = GetHpByLevel();
    Object().SetLayer(Layer::BotToilet);
    StartSequence(WaitToStart());
}

Sequence TwBossToiletController::WaitToStart() {
    co_await WaitUtils::Wait1Sec;
    SetCanMove(true);
}

int TwBossToiletController::GetHpByLevel() const {
    const int level = Game::Profile().ToiletWarProfile.currentLevel;
    // Level 0 or below gives 2, the same as level 1. Level 3 gives 4, and from level 6 on the
    // health stays at 7.
    if (level <= 0) return 2;
    return std::min(level, 6) + 1;
}

void TwBossToiletController::UpdateHp() { healthBar->SetHealBar(float(Hp), float(maxHp)); }

void TwBossToiletController::OnTickableUpdated(float dt) {
    if (!behaviour) return;
    behaviour->Update(dt);
    currentState = behaviour->GetCurrentState();
    // The target is replaced every tick and becomes null when nobody is in range. The dead are
    // left out, or the search would undo the clearing done by the Die state.
    if (isCanAttack && !IsDie()) targetEnemy = FindNearestTarget(rangeMove);
}

TWIAttackTarget* TwBossToiletController::FindNearestTarget(float range) const {
    return FindNearestAttackTarget(Object(), {Position(), range, layerMask, kTargetsLookedAt});
}

void TwBossToiletController::MoveTo(Vec3 destination) {
    if (!agent->IsEnabled()) agent->SetEnabled(true);
    // The destination takes the boss's own height, so a target standing higher or lower does not
    // pull the goal off its level.
    agent->SetDestination({destination.x, Position().y, destination.z});
}

void TwBossToiletController::SetCanMove(bool canMove) {
    // The request is dropped while the agent is off, so callers enable it first, for example
    // through RefreshAgent, which leaves it on.
    if (agent->IsEnabled()) agent->isStopped = !canMove;
}

void TwBossToiletController::RefreshAgent() {
    agent->SetEnabled(false);
    agent->SetEnabled(true);
}

void TwBossToiletController::ActiveColider(bool active) { collider->SetEnabled(active); }

void TwBossToiletController::Face(Vec3 point) { FaceAtOnce(Object(), point); }

void TwBossToiletController::Attack(std::function<void()> complete) {
    // Without a target, complete is never called. The caller must have checked for one, as the
    // attack state does, or its flag would stay up and the boss would not strike again in that
    // state.
    if (!targetEnemy) return;
    if (attackType == ToiletAttackType::FireBall) {
        AttackFireball();
        DelayedCall(kThrowSeconds, std::move(complete), Clock::Game);
    } else {
        AttackNormal(std::move(complete));
    }
}

void TwBossToiletController::AttackNormal(std::function<void()> complete) {
    // The damage lands at once; the 0.3 seconds only put off the callback that starts the wait for
    // the next blow.
    targetEnemy->GetDamageable().TakeDamage(kBlowDamage, nullptr, false);
    DelayedCall(kMeleeBlowSeconds, std::move(complete), Clock::Game);
}

void TwBossToiletController::AttackFireball() {
    TWFireBall& ball = Game::Pool().InstantiateTwFireBall(damageable->attackPoint->Position());
    ball.SetInfo(targetEnemy.Get(), kBlowDamage);
}
