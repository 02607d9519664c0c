/*
 * Takes a camera-man from waiting in his zone to following the player and firing at bosses. The
 * trigger callbacks lead to OnRewardComplete, at once when the rescue is free, otherwise through
 * the filled ring and an ad. Player::SetAIFollow then gives him a slot, and SetSave turns his
 * brain to Move. Move looks for a boss and otherwise walks to the slot, Attack runs AttackLoop and
 * hands back to Move when it ends, and damage that empties Hp leads to Die. A rescue raises
 * TWCameraManFree, on which those still waiting choose again between the free label and the gauge.
 */
#include "modes/toilet_war/TwCameraManController.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "framework/core/WaitUtils.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/effects/Effect.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/toilet_war/RadialProcess.h"
#include "modes/toilet_war/TWHealBar.h"
#include "modes/toilet_war/TWMissile.h"
#include "modes/toilet_war/TWMotion.h"
#include "modes/toilet_war/ToiletWarController.h"
#include "services/ads/AdManager.h"

namespace {

constexpr float kBloodScale = 2;

struct TwCameraManState : FSMAction {
    TwCameraManState(FSMState& state, TwCameraManController& cameraMan, AIBehaviour& brain)
        : FSMAction(state), cameraManController(cameraMan), behavior(brain) {}
    TwCameraManController& cameraManController;
    AIBehaviour& behavior;
};

// Has no way out of its own: SetSave moves the brain on. IsWaiting tests for this state, so the
// zone, the ring and the reward work only while it lasts.
struct TwCameraManIdleState final : TwCameraManState {
    using TwCameraManState::TwCameraManState;
    void OnEnter() override { cameraManController.Animator->SetIdle(); }
};

struct TwCameraManRunState final : TwCameraManState {
    using TwCameraManState::TwCameraManState;
    void OnEnter() override { toiletWarController = ToiletWarController::Instance; }
    void OnUpdate(float) override {
        // Outside play he neither seeks a target nor gets a new destination.
        if (!toiletWarController || !toiletWarController->IsPlaying()) return;
        TwCameraManController& cameraMan = cameraManController;
        if (cameraMan.twPoint) {
            cameraMan.TargetEnemy = cameraMan.FindNearestTarget();
            if (cameraMan.TargetEnemy) return behavior.ChangeState(AiState::Attack);
            // Asked again on each update without a target, because the slot is a child of the
            // player and moves with it.
            if (cameraMan.agent->IsOnMesh()) cameraMan.agent->SetDestination(cameraMan.twPoint->Position());
        }
        NavAgent& agent = *cameraMan.agent;
        // With a stopping distance of 0.3 he shows the walk at 0.5 left to go, and stands at 0.2.
        cameraMan.Animator->SetMove(agent.RemainingDistance() > agent.stoppingDistance);
    }

    Ref<ToiletWarController> toiletWarController;
};

struct TwCameraManAttackState final : TwCameraManState {
    using TwCameraManState::TwCameraManState;
    void OnEnter() override {
        cameraManController.Animator->SetMove(false);
        cameraManController.crtAttack = cameraManController.StartSequence(cameraManController.AttackLoop());
    }
    // AttackLoop ends by itself once the target is gone or dead, or play has stopped. The handle
    // then tests false, and he goes back to following.
    void OnUpdate(float) override {
        if (!cameraManController.crtAttack) behavior.ChangeState(AiState::Move);
    }
    // Death can come between two shots; stopping the loop here keeps a dead camera-man from firing
    // the next one.
    void OnExit() override { cameraManController.crtAttack.Stop(); }
};

struct TwCameraManDeadState final : TwCameraManState {
    using TwCameraManState::TwCameraManState;
    void OnEnter() override {
        cameraManController.Animator->SetDie();
        cameraManController.healthBar->ShowHealBar(false);
        cameraManController.agent->isStopped = true;
    }
};

} // namespace

// Names the states for FourStateBrain. The header only declares this struct, so the states
// themselves can stay private to this file.
struct TwCameraManActions {
    using Idle = TwCameraManIdleState;
    using Move = TwCameraManRunState;
    using Attack = TwCameraManAttackState;
    using Dead = TwCameraManDeadState;
};

TwCameraManBehavior::TwCameraManBehavior(TwCameraManController& cameraMan)
    : FourStateBrain("TwCameraMan FSM", cameraMan), CameraManController(cameraMan) {}

// Following the player

void Player::SetAIFollow(TwCameraManController& cameraAi) {
    TWPoint& slot = cameramanPoints->GetPoint();
    // Set before SetSave, since the Move state steers by it. OnRewardComplete also reads it as the
    // mark of a rescue already made.
    cameraAi.twPoint = slot;
    cameraAi.IsProtected = false;
    cameraAi.SetSave();
    slot.cameraManAI = cameraAi;
}

// The animator

void TwCameraManAnimator::SetMove(bool isMove) { animator->SetBool("IsMove", isMove); }
void TwCameraManAnimator::SetIdle() { animator->SetTrigger("Idle"); }
void TwCameraManAnimator::SetAttack() { animator->SetTrigger("Attack"); }
void TwCameraManAnimator::SetWin() { animator->SetTrigger("Win"); }
void TwCameraManAnimator::SetDie() { animator->SetTrigger("Die"); }

// Damage

void CameraManDamageable::TakeDamage(float damage, TWIDamageDealer*, bool) {
    TwCameraManController& cameraMan = *cameraManController;
    // Hits that land after death are dropped, so they bring no more blood and no second change to
    // Die.
    if (cameraMan.Hp <= 0) return;
    // The fraction of a hit is lost: 2.5 off 6 leaves 4, and 0.5 takes nothing. A hit larger than
    // what is left goes straight to 0, which also keeps a huge float from being converted to int.
    cameraMan.Hp = damage > float(cameraMan.Hp) ? 0 : std::max(cameraMan.Hp - int(damage), 0);
    cameraMan.healthBar->SetHealBar(float(cameraMan.Hp), float(cameraMan.MaxHp));
    cameraMan.healthBar->ShowHealBar(true);
    Game::Pool().InstantiateEffect(EffectType::Blood, attackPoint->Position()).SetLocalScale(kBloodScale);
    if (cameraMan.Hp == 0) cameraMan.behavior->ChangeState(AiState::Die);
}

// The camera-man

TwCameraManController::TwCameraManController() = default;
TwCameraManController::~TwCameraManController() = default;

// Uses the damageable, the signs, the ring and the bar, which AddCameraMan attaches after it has
// added this component; they must all be in place before this runs.
void TwCameraManController::OnCreate() {
    behavior = std::make_unique<TwCameraManBehavior>(*this);
    behavior->StartCalculating();
    Damageable->Init(*this);
    IsFree = Game::Profile().ToiletWarProfile.CheckCameraManFree();
    helpGo->SetActive(IsFree);
    radialProcess->Init();
    gauge->SetActive(!IsFree);
    healthBar->SetHealBar(float(Hp), float(MaxHp));
    healthBar->ShowHealBar(false);
    // The bosses' mask leaves this layer out, so they do not find him while he waits.
    // OnRewardComplete moves him to one that they look for.
    Object().SetLayer(Layer::Default);
    radialProcess->action.Connect(*this, [this] {
        AdManager::Instance->ShowRewardedVideo({*this, [this] { OnRewardComplete(); }}, {}, "reward_hp_juice");
    });
}

void TwCameraManController::OnTickableEnabled() {
    TickableBehaviour::OnTickableEnabled();
    EventManager::Instance().AddListener(*this, &TwCameraManController::ResetInterface);
}

void TwCameraManController::OnTickableDisabled() {
    TickableBehaviour::OnTickableDisabled();
    EventManager::Instance().RemoveListener(*this, &TwCameraManController::ResetInterface);
}

void TwCameraManController::ResetInterface(const TWCameraManFree&) {
    // A camera-man already rescued must not get his label or gauge back over his head.
    if (!IsWaiting()) return;
    IsFree = Game::Profile().ToiletWarProfile.CheckCameraManFree();
    helpGo->SetActive(IsFree);
    gauge->SetActive(!IsFree);
}

void TwCameraManController::OnTriggerEnter(Collider& other) {
    if (!IsWaiting() || !other.HasTag(Tag::Player) || !other.Object().Find<Player>()) return;
    // Read afresh, since another camera-man may have used up the free rescue in the meantime.
    IsFree = Game::Profile().ToiletWarProfile.CheckCameraManFree();
    if (IsFree) return OnRewardComplete();
    radialProcess->isFill = true;
}

void TwCameraManController::OnTriggerExit(Collider& other) {
    if (!IsWaiting() || !other.HasTag(Tag::Player) || !other.Object().Find<Player>()) return;
    radialProcess->isFill = false;
    // Leaving empties the ring, so the wait has to be made in one stay.
    radialProcess->ResetProcess();
}

void TwCameraManController::OnRewardComplete() {
    // One rescue each: an ad's reward that comes late finds him on his way already.
    if (!IsWaiting() || twPoint) return;
    // Counted before SetAIFollow, whose SetSave raises TWCameraManFree: the others then read the
    // profile with this rescue in it.
    Game::Profile().ToiletWarProfile.UseCameraMan();
    gauge->SetActive(false);
    Game::Player().SetAIFollow(*this);
    Object().SetLayer(Layer::BotDamgeable);
}

void TwCameraManController::SetSave() {
    helpGo->SetActive(false);
    basicZoneGreen->SetActive(false);
    // AddCameraMan leaves the agent disabled so that he stays in his zone; it must be on before
    // the Move state gives it a destination.
    agent->SetEnabled(true);
    behavior->ChangeState(AiState::Move);
    healthBar->ShowHealBar(true);
    Game::PlaySfx(SoundName::SfxCollectItem);
    EventManager::Instance().Raise(TWCameraManFree{});
}

void TwCameraManController::OnTickableUpdated(float dt) {
    if (behavior) behavior->Update(dt);
}

// Gives null when nothing on TargetLayer is within rangeAttack.
TWIAttackTarget* TwCameraManController::FindNearestTarget() const {
    return FindNearestAttackTarget(Object(), {Position(), rangeAttack, TargetLayer, kTargetsLookedAt});
}

void TwCameraManController::Face(Vec3 point) { FaceAtOnce(Object(), point); }

// Stays with the target that Move picked, and neither looks for a nearer one nor checks the range
// again.
Sequence TwCameraManController::AttackLoop() {
    co_await WaitUtils::WaitForFrame;
    for (;;) {
        if (TargetEnemy) Face(TargetEnemy->GetTransform().Position());
        SpawnMissle();
        // Tested after the shot, so a target that dies during the wait is noticed up to a second
        // later: SpawnMissle then fires nothing and the loop ends.
        const bool goesOn = TargetEnemy && !TargetEnemy->IsDie() && ToiletWarController::Instance &&
                            ToiletWarController::Instance->IsPlaying();
        if (!goesOn) break;
        co_await WaitUtils::Wait1Sec;
    }
}

void TwCameraManController::SpawnMissle() {
    if (!TargetEnemy || TargetEnemy->IsDie()) return;
    // The same point serves as the muzzle and as the place where his blood shows when he is hit.
    TWMissile& missile = Game::Pool().InstantiateMissile(Damageable->attackPoint->Position());
    missile.SetInfo(TargetEnemy.Get());
}

void TwCameraManController::Die() { behavior->ChangeState(AiState::Die); }
