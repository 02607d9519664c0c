/*
 * Drives the prison guards: patrol, chase, catch, and the chief's health and death. Each guard
 * owns a BotBehaviour, whose state machine has one action per state; the actions steer the nav
 * agent and the animation and ask the brain for the next state. The guard's tick updates the
 * brain, and target is the shared thread between states, holding first a patrol point and then the
 * player. The chief adds damage and a health bar, while the police bot gets its brain only when
 * its sensor fires and returns to its start on a replay.
 */
#include "modes/ironward/Bots.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/camera/FaceCamera.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/PrisonEvents.h"
#include "modes/ironward/Sensors.h"
#include "modes/ironward/ui/ButtonController.h"

namespace Lockbreak_reskin {

namespace {

// The probe starts 1 above the player's position and reaches 5 down, so it finds ground up to 4
// below the player.
constexpr float kGroundProbeHeight = 1;
constexpr float kGroundProbeDepth = 5;
constexpr float kBarSeconds = 0.05f;

Player& ThePlayer() { return Game::Player(); }

// Holds plain references to the guard and its brain. The guard owns the brain and the brain owns
// the state machine that carries these actions.
struct GuardAction : FSMAction {
    GuardAction(FSMState& state, Bot& bot, BotBehaviour& brain) : FSMAction(state), bot(bot), brain(brain) {}
    Bot& bot;
    BotBehaviour& brain;
};

/// Picks a patrol point, and sets off for it.
struct IdleAction final : GuardAction {
    using GuardAction::GuardAction;
    // Idle is only passed through: entering it leads straight on to Move. With no patrol points
    // the old target is kept.
    void OnEnter() override {
        if (!bot.posMove.empty()) bot.target = bot.posMove[std::size_t(Random::Range(0, int(bot.posMove.size())))];
        brain.ChangeState(AiState::Move);
    }
};

struct MoveAction final : GuardAction {
    using GuardAction::GuardAction;
    void OnEnter() override {
        bot.navMeshAgent->speed = bot.speedMove;
        bot.botanim->State(0);
    }
    void OnUpdate(float) override {
        if (!bot.target) return brain.ChangeState(AiState::Idle);
        // Arrival goes back through Idle, which draws the next patrol point. The draw is random,
        // so the same point can come up again.
        if (Distance(bot.Position(), bot.target->Position()) < Bot::kPointReach)
            return brain.ChangeState(AiState::Idle);
        bot.navMeshAgent->SetDestination(bot.target->Position());
        const Player& player = ThePlayer();
        if (player.isCannotMove || player.isDie || !player.Object().IsActive()) return;
        // When a trigger is required, the guard goes on patrolling until shouldChasePlayer is set,
        // even if it could reach the player.
        if (bot.requireTriggerToChase && !bot.shouldChasePlayer) return;
        // Tested after the cheaper checks, since it computes a path. A player the mesh cannot
        // fully reach is not chased.
        if (!bot.navMeshAgent->CalculatePath(player.Position()).IsComplete()) return;
        // Replaces the patrol point, because Follow steers towards target and does not set it
        // itself.
        bot.target = player.Object();
        brain.ChangeState(AiState::Follow);
    }
};

struct FollowPlayerAction final : GuardAction {
    using GuardAction::GuardAction;
    void OnEnter() override {
        bot.navMeshAgent->speed = bot.speedTarget;
        bot.botanim->State(1);
    }
    void OnUpdate(float) override {
        const Player& player = ThePlayer();
        if (Distance(bot.Position(), player.Position()) <= bot.distanceAtk) {
            // A shielded player in reach is neither attacked nor given up: the guard stays in
            // Follow and checks again on the next update.
            if (IsShielded(player)) return;
            // A player who already cannot move, for instance caught by another guard, is left
            // alone.
            return brain.ChangeState(player.isCannotMove ? AiState::Idle : AiState::Attack);
        }
        if (!bot.target) return brain.ChangeState(AiState::Idle);
        bot.navMeshAgent->SetDestination(bot.target->Position());
        // Probes for the ground under the player, so that a jump, which lifts the position off the
        // mesh, does not end the chase. The player's own body and triggers are ignored. If nothing
        // is hit, the chase goes on.
        const auto ground = Physics::Raycast(player.Position() + kUp * kGroundProbeHeight, kDown, kGroundProbeDepth,
                                             {MaskOf(0), Triggers::Ignore, player.rb.Get()});
        if (ground && !bot.navMeshAgent->CalculatePath(ground->point).IsComplete()) brain.ChangeState(AiState::Idle);
    }
};

struct AttackAction final : GuardAction {
    using GuardAction::GuardAction;
    void OnEnter() override {
        bot.botanim->BotAttack();
        Player& player = ThePlayer();
        if (IsShielded(player)) return brain.ChangeState(AiState::Follow);
        // Holds the player for the length of the catch and also keeps other guards off: Move will
        // not start a chase and Follow turns to Idle.
        player.isCannotMove = true;
        bot.DelayedCall(Bot::kCatchSeconds, [this] {
            ThePlayer().Die(PopupType::Revive);
            brain.ChangeState(AiState::Idle);
            bot.botanim->Move();
            // Drops the path that still leads to the player; Move sets a new destination on its
            // next update.
            bot.navMeshAgent->ResetPath();
        });
    }
};

} // namespace

// The brain

BotBehaviour::BotBehaviour(Bot& owner) : bot(owner) {
    fsm = std::make_unique<FSM>("bot");
    // States are registered under their AiState value, which lets ChangeState compare the
    // machine's current id with int(state).
    idleState = fsm->AddState(int(AiState::Idle));
    moveState = fsm->AddState(int(AiState::Move));
    attackState = fsm->AddState(int(AiState::Attack));
    followState = fsm->AddState(int(AiState::Follow));
    idleState->Add<IdleAction>(bot, *this);
    moveState->Add<MoveAction>(bot, *this);
    attackState->Add<AttackAction>(bot, *this);
    followState->Add<FollowPlayerAction>(bot, *this);
    const auto link = [](FSMState* from, FSMTranstion event, FSMState* to) { from->AddTransition(int(event), to); };
    link(idleState, FSMTranstion::ToMove, moveState);
    link(idleState, FSMTranstion::ToAttack, attackState);
    link(moveState, FSMTranstion::ToIdle, idleState);
    link(moveState, FSMTranstion::ToAttack, attackState);
    link(moveState, FSMTranstion::ToFollow, followState);
    link(attackState, FSMTranstion::ToIdle, idleState);
    link(attackState, FSMTranstion::ToMove, moveState);
    link(attackState, FSMTranstion::ToFollow, followState);
    link(followState, FSMTranstion::ToAttack, attackState);
    link(followState, FSMTranstion::ToIdle, idleState);
}

void BotBehaviour::ChangeState(AiState state) {
    // Asking for the state already running does nothing, so its OnEnter is not repeated. Idle is
    // exempt, so that a reset can enter it again and draw a new patrol point.
    if (!fsm || (state == GetCurrentState() && fsm->GetCurrentState() == int(state) && state != AiState::Idle)) return;
    // Recorded before the switch, because entering Idle calls ChangeState again for Move. Written
    // afterwards, it would overwrite Move with Idle.
    CurrentState = state;
    FSMState* target = state == AiState::Idle     ? idleState
                       : state == AiState::Move   ? moveState
                       : state == AiState::Attack ? attackState
                       : state == AiState::Follow ? followState
                                                  : nullptr;
    if (target) fsm->ChangeToState(target);
}

void BotBehaviour::StartCalculating() {
    isCalculating = true;
    fsm->Start(int(AiState::Idle));
}

// A guard

void Bot::StartBot() {
    // The player first: the brain starts idle, whose first step replaces it with a patrol point. Set after
    // the start, it would send a guard that has never seen the player walking towards it, as far as the
    // mesh goes.
    target = ThePlayer().Object();
    Behaviour = std::make_unique<BotBehaviour>(*this);
    Behaviour->StartCalculating();
}

void Bot::OnTickableUpdated(float dt) {
    // A police bot has no brain until its sensor first fires, so its ticks end here.
    if (!Behaviour) return;
    // Refreshed on each tick, so the rule follows the player's checkpoint as it changes.
    requireTriggerToChase = Game::Profile().IronwardProfile.checkPoint == kLeaveCheckpoint;
    Behaviour->Update(dt);
    AiState = Behaviour->GetCurrentState();
    // The player's death withdraws the permission to chase; where a trigger is required, it has to
    // be given anew.
    if (ThePlayer().isDie) shouldChasePlayer = false;
}

void Bot::OnDestroy() {
    if (Behaviour) Behaviour->Dispose();
}

void Bot::ResetAI() {
    if (Behaviour) {
        Behaviour->Stop();
        Behaviour->ChangeState(AiState::Idle);
    }
    botanim->Move();
}

// The chief

void Bot_Cheif::StartBot() {
    Bot::StartBot();
    hpCur = HpMax;
}

void Bot_Cheif::TakeDamage(float damage) {
    // Hits after death are ignored, so Dead runs once per life. With 10 health left, a hit of 15
    // leaves -5, listeners are told 0, and the next hit returns here.
    if (hpCur <= 0) return;
    hpCur -= damage;
    if (botHealth) botHealth->ChangeSlide(hpCur / HpMax);
    onHealth(std::max(hpCur, 0.0f) / HpMax);
    if (hpCur <= 0) Dead();
}

void Bot_Cheif::Dead() {
    // The brain stops before the speed is zeroed, since entering Move or Follow would set the
    // speed again.
    if (Behaviour) Behaviour->Stop();
    navMeshAgent->speed = 0;
    navMeshAgent->ResetPath();
    botanim->Die();
    Player& player = ThePlayer();
    player.playerWeapons->ChangeWeapon(WeaponType::None);
    player.playerWeapons->ChangeBullet(0, true);
    player.playerAnimator->SetBazoka(WeaponType::None);
    // Told last, so that what a listener hands the player is not taken away again.
    Announce(BotDieEvent{});
}

void Bot_Cheif::Reset() {
    hpCur = HpMax;
    // Refills the bar and shows its canvas again, which ChangeSlide hid when health reached zero.
    if (botHealth) botHealth->SetInfo();
    onHealth(1);
    // It fights again: on its feet, and back on patrol.
    if (Behaviour) {
        // Starting at Idle leads to Move, whose OnEnter restores the speed that Dead set to 0.
        Behaviour->StartCalculating();
        botanim->Move();
    }
}

// The police bot

void Bot_MPolice::StartBot() {
    // Remembers the place to return to on a replay. The base StartBot is not called, so there is
    // no brain until the sensor fires.
    pos_start = Position();
    if (_sensor) _sensor->action.Connect(*this, [this] { OnAction(); });
    EventManager::Instance().AddListener(*this, &Bot_MPolice::Reset);
}

void Bot_MPolice::OnDisable() {
    // Pairs with the listener added in StartBot, so a disabled bot is no longer reset by replays.
    EventManager::Instance().RemoveListener(*this, &Bot_MPolice::Reset);
    Bot::OnDisable();
}

void Bot_MPolice::OnAction() {
    if (!Behaviour) {
        Behaviour = std::make_unique<BotBehaviour>(*this);
        // Set before the start below, whose Idle step replaces it with a patrol point if there are
        // any.
        target = ThePlayer().Object();
    }
    // Each time its sensor fires it starts again, also after a replay stopped it.
    Behaviour->StartCalculating();
}

void Bot_MPolice::Reset(const ReplayEvent&) {
    navMeshAgent->speed = 0;
    ResetAI();
    // The agent is off while the object is put back and its path is cleared afterwards, so it
    // resumes from pos_start without an old destination.
    navMeshAgent->SetEnabled(false);
    Object().SetPosition(pos_start);
    navMeshAgent->SetEnabled(true);
    navMeshAgent->ResetPath();
}

// Animation and the bar

void BotAnimation::BotAttack() {
    // The animator is optional: without one, each of these calls does nothing.
    if (animator) animator->SetTrigger("attack");
}
void BotAnimation::Move() {
    if (animator) animator->SetTrigger("move");
}
void BotAnimation::State(float value) {
    if (animator) animator->SetFloat("state", value);
}
void BotAnimation::Idle() {
    if (animator) animator->SetTrigger("idle");
    State(0);
}
void BotAnimation::Die() {
    if (animator) animator->SetTrigger("die");
}

void BotHealth::SetInfo() {
    if (slide) slide->fillAmount = 1;
    if (canvas) canvas->SetActive(true);
    if (const Camera* camera = Camera::Main()) cam = camera->Object();
}

void BotHealth::ChangeSlide(float value) {
    if (value <= 0 && canvas) canvas->SetActive(false);
    // Ends the previous slide, so that two quick hits do not both write the fill. The new one
    // begins from the amount now shown.
    fill.Kill();
    if (slide) fill = Tweens().Field(*slide, slide->fillAmount, std::max(value, 0.0f), kBarSeconds);
}

// Runs in the late update, so the bar turns after the frame's ordinary updates have moved things.
void BotHealth::OnLateUpdate() {
    if (canvas) FaceMainCamera(*canvas, cam);
}

} // namespace Lockbreak_reskin
