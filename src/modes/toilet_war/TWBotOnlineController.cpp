/*
 * Runs an allied bot through four states that share its agent, animator and target. SetInfo must
 * come first: it builds the brain, finds the damageable and refills the health. A tick steps the
 * brain before it looks for the nearest target, so a state works with the target found on an
 * earlier tick. The usual round is Idle, Move, Attack and back to Idle, and a hit that empties the
 * health forces Die from whichever state is current. Blows, rests and the death report wait on the
 * game clock.
 */
#include "modes/toilet_war/TWBotOnlineController.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/PlayerAnimator.h"
#include "modes/toilet_war/TWHealBar.h"
#include "modes/toilet_war/TWMotion.h"
#include "modes/toilet_war/ToiletWarController.h"

namespace {

constexpr float kArrivedDistance = 2;
constexpr float kTurnSeconds = 0.3f;
constexpr float kBlowSeconds = 0.3f;
constexpr float kRestAfterBlow = 1;
constexpr float kHitEffectSeconds = 0.5f;
constexpr float kDeathReportSeconds = 0.5f;
constexpr int kBlowDamage = 1;

struct TWBotState : FSMAction {
    TWBotState(FSMState& state, TWBotOnlineController& bot, AIBehaviour& brain)
        : FSMAction(state), toiletController(bot), behaviour(brain) {}
    TWBotOnlineController& toiletController;
    AIBehaviour& behaviour;
};

// Waits for a target or for two seconds of play, then moves; time before the round starts is not
// counted.
struct TWBotOnlineIdleState final : TWBotState {
    using TWBotState::TWBotState;
    void OnEnter() override {
        toiletController.RefreshAgent();
        toiletController.animator->SetIDle();
        toiletController.stateEnemy = StateEnemy::Idle;
        realTimeIdle = 0;
        controller = ToiletWarController::Instance;
    }
    void OnUpdate(float dt) override {
        const Ref<ToiletWarController> current = ToiletWarController::Instance;
        if (!controller || !controller->IsPlaying() || !current || !current->IsPlaying()) return;
        if (toiletController.targetEnemy) return behaviour.ChangeState(AiState::Move);
        realTimeIdle += dt;
        if (realTimeIdle >= float(TimeIdle)) behaviour.ChangeState(AiState::Move);
    }

    Ref<ToiletWarController> controller;
    int TimeIdle = 2;
    float realTimeIdle = 0;
};

// Chases the target while there is one, otherwise walks to a spot drawn on entry. Losing the
// target midway sends the bot on to that same spot.
struct TWBotOnlineRunState final : TWBotState {
    using TWBotState::TWBotState;
    void OnEnter() override {
        toiletController.stateEnemy = StateEnemy::Run;
        toiletController.RefreshAgent();
        if (ToiletWarController::Instance) randomPos = ToiletWarController::Instance->RandomMonsterPos();
        toiletController.animator->Moving(true);
        toiletController.SetCanMove(true);
    }
    void OnUpdate(float) override {
        if (TWIAttackTarget* target = toiletController.targetEnemy.Get()) {
            const Vec3 there = target->GetTransform().Position();
            toiletController.MoveTo(there);
            if (target->IsDie()) return behaviour.ChangeState(AiState::Idle);
            // With the default rangeAtk of 1.5, a target at exactly 1.5 is still chased and one at
            // 1.4 is attacked.
            if (FlatDistance(toiletController.Position(), there) < toiletController.rangeAtk) {
                behaviour.ChangeState(AiState::Attack);
            }
            return;
        }
        toiletController.MoveTo(randomPos);
        if (FlatDistance(toiletController.Position(), randomPos) < kArrivedDistance)
            behaviour.ChangeState(AiState::Idle);
    }
    void OnExit() override {
        toiletController.animator->Moving(false);
        toiletController.SetCanMove(false);
    }

    Vec3 randomPos;
};

// Strikes once per entry. The flag holds further blows back while the callbacks count 0.3 seconds
// for the arm and 1 second of rest, so about 1.3 seconds pass before Idle; a target lost in
// between ends the state on the next update.
struct TWBotOnlineAttackState final : TWBotState {
    using TWBotState::TWBotState;
    void OnEnter() override {
        toiletController.stateEnemy = StateEnemy::Attack;
        toiletController.RefreshAgent();
        isAttack = false;
    }
    void OnUpdate(float) override {
        TWIAttackTarget* target = toiletController.targetEnemy.Get();
        if (!target) return behaviour.ChangeState(AiState::Idle);
        if (isAttack) return;
        FaceOver(toiletController, target->GetTransform().Position(), kTurnSeconds);
        isAttack = true;
        toiletController.animator->Attack();
        AIBehaviour* brain = &behaviour;
        toiletController.Attack([bot = Ref(toiletController), brain] {
            if (!bot) return;
            bot->DelayedCall(
                kRestAfterBlow,
                [bot, brain] {
                    // A bot taken again from the pool has a new brain by now.
                    if (bot && bot->behaviour.get() == brain && !bot->IsDie()) brain->ChangeState(AiState::Idle);
                },
                Clock::Game);
        });
    }
    void OnExit() override { isAttack = false; }

    bool isAttack = false;
};

// The bot stops and its bar goes at once, while listeners hear of the death half a second later.
struct TWBotOnlineDeadState final : TWBotState {
    using TWBotState::TWBotState;
    void OnEnter() override {
        TWBotOnlineController& bot = toiletController;
        bot.stateEnemy = StateEnemy::Death;
        bot.RefreshAgent();
        bot.SetCanMove(false);
        bot.animator->Die();
        bot.healthBar->ShowHealBar(false);
        bot.DelayedCall(
            kDeathReportSeconds,
            [&bot] { EventManager::Instance().Raise(TWDieEvent(bot.Object(), ToiletCharacterType::BotOnline)); },
            Clock::Game);
    }
};

} // namespace

// Stands outside the unnamed namespace because the header declares it as the brain's template
// argument. It must be complete before the constructor below, which adds one action of each kind.
struct TWBotActions {
    using Idle = TWBotOnlineIdleState;
    using Move = TWBotOnlineRunState;
    using Attack = TWBotOnlineAttackState;
    using Dead = TWBotOnlineDeadState;
};

TWBotToiletOnlineBehavior::TWBotToiletOnlineBehavior(TWBotOnlineController& bot)
    : FourStateBrain("Twbot FSM", bot), ToiletController(bot) {}

// Takes whole points only: with Hp 5, damage 2.7 takes 2 and leaves 3. Comparing first keeps the
// cast from meeting a number larger than Hp, and means that 1.5 against Hp 1 kills. A bot already
// at 0 ignores further hits, so it cannot die twice.
void TWBotToiletOnlineDamageable::TakeDamage(float damage, TWIDamageDealer*, bool) {
    TWBotOnlineController& bot = *botOnlineController;
    if (bot.Hp <= 0) return;
    if (damage > float(bot.Hp)) {
        bot.Hp = 0;
    } else {
        bot.Hp = std::max(bot.Hp - int(damage), 0);
        bot.healthBar->ShowHealBar(true);
        bot.UpdateHp();
    }
    const Ref pow = Game::Pool().InstantiateTwEffctPow().SetPosition(bot.Position());
    const Ref hit = Game::Pool().InstantiateTwEffctHit3().SetPosition(bot.Position());
    Game::Ui().DelayedCall(kHitEffectSeconds, [pow, hit] {
        if (pow) Game::Pool().DestroyTwEffctPow(*pow);
        if (hit) Game::Pool().DestroyTwEffectHit3(*hit);
    });
    // Comes after the bar is shown for a blow that takes exactly the last points, because entering
    // Die hides the bar again.
    if (bot.Hp == 0) bot.behaviour->ChangeState(AiState::Die);
}

TWBotOnlineController::TWBotOnlineController() = default;
TWBotOnlineController::~TWBotOnlineController() = default;

// Starts a new life. Replacing the brain also cuts off a rest still pending from the last one,
// whose callback compares brains before acting. MaxHp must be set beforehand, as the health and
// the bar are filled from it.
void TWBotOnlineController::SetInfo() {
    behaviour = std::make_unique<TWBotToiletOnlineBehavior>(*this);
    behaviour->StartCalculating();
    damageable = Object().FindInChildren<TWBotToiletOnlineDamageable>();
    damageable->Init(*this);
    healthBar->ShowHealBar(false);
    Hp = MaxHp;
    UpdateHp();
    targetEnemy = {};
    SetName();
    StartSequence(DoStart());
}

Sequence TWBotOnlineController::DoStart() {
    agent->isStopped = true;
    co_await Until([] { return ToiletWarController::Instance && ToiletWarController::Instance->IsPlaying(); });
    agent->isStopped = false;
}

void TWBotOnlineController::SetName() { txtName->text = Game::Config().GetRandomPlayerName(); }

void TWBotOnlineController::UpdateHp() { healthBar->SetHealBar(float(Hp), float(MaxHp)); }

void TWBotOnlineController::OnTickableUpdated(float dt) {
    if (behaviour) behaviour->Update(dt);
    if (ToiletWarController::Instance && ToiletWarController::Instance->IsPlaying() && !IsDie()) {
        targetEnemy = FindNearestTarget(rangeMove);
    }
}

TWIAttackTarget* TWBotOnlineController::FindNearestTarget(float range) const {
    return FindNearestAttackTarget(Object(), {Position(), range, layerMask, kTargetsLookedAt});
}

void TWBotOnlineController::MoveTo(Vec3 position) {
    if (!agent->IsEnabled()) agent->SetEnabled(true);
    // Aims at a mesh point within 1 of the position; where there is none, the raw position is
    // passed on.
    agent->SetDestination(NavMesh::SamplePosition(position, 1).value_or(position));
}

void TWBotOnlineController::SetCanMove(bool canMove) {
    // The agent must be enabled and on the mesh; otherwise the request is dropped, not remembered.
    if (agent->IsEnabled() && agent->IsOnMesh()) agent->isStopped = !canMove;
}

void TWBotOnlineController::RefreshAgent() {
    agent->SetEnabled(false);
    agent->SetEnabled(true);
}

void TWBotOnlineController::Face(Vec3 point) { FaceAtOnce(Object(), point); }

// The damage lands at once and only the callback waits 0.3 seconds. Without a target, `complete`
// is dropped unrun, and the attack state leaves by itself when its next update finds none.
void TWBotOnlineController::Attack(std::function<void()> complete) {
    if (!targetEnemy) return;
    targetEnemy->GetDamageable().TakeDamage(kBlowDamage, nullptr, false);
    DelayedCall(kBlowSeconds, std::move(complete), Clock::Game);
}
