/*
 * Drives two kinds of bots, where a host component builds its state objects at start and lends
 * them a reference to itself. The host hands the frame to its current state, which steers the
 * navigation agent towards the shared currentTarget and calls ChangeState when it is done. State
 * objects are reused, so a counter or timer keeps its value until an enter step sets it again. A
 * change may also come from a delayed call or from inside another state's enter step.
 */
#include "modes/craft_haven/AmbientBots.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/AnimatorParameters.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/MapSetUp.h"

using namespace AnimatorParameters;

namespace {

constexpr float kWalkSpeed = 4;
constexpr float kSwimSpeed = 3;
constexpr float kArrivedOnLand = 0.5f;
constexpr float kArrivedInWater = 1;
constexpr float kArrivedInGarden = 2;
constexpr float kGardenIdleSeconds = 1;
constexpr float kHopUp = 4;
constexpr float kHopAhead = 2.5f;
// Points() returns a reference, so its empty answer must be a list that outlives the call.
const std::vector<Ref<SceneObject>> kNoPoints;

float FlatDistance(Vec3 a, Vec3 b) { return Length(Vec2{a.x - b.x, a.z - b.z}); }

} // namespace

// Swimmers

void AquaBotState::OnStart() {
    idleState = std::make_unique<AquaBotIdle>(*this);
    moveState = std::make_unique<AquaBotMove>(*this);
    swimMoveState = std::make_unique<AquaBotSwimming>(*this);
    swimStopState = std::make_unique<AquaBotStopSwimming>(*this);
    jumpState = std::make_unique<AquaBotJump>(*this);
    ChangeState(*idleState);
}

void AquaBotState::OnUpdate() {
    if (aquaState) aquaState->OnExcute();
}

void AquaBotState::ChangeState(AquaBot& state) {
    if (aquaState) aquaState->Exit();
    aquaState = &state;
    aquaState->Enter();
}

void AquaBotState::SetSpeedNavmesh(float speed) { navAgent->speed = speed; }

// With the height made equal, Distance measures along the ground: a bot at (0, 0, 0) and a point
// at (0.3, -2, 0.3) are about 0.42 apart, which counts as arrived on land.
Vec3 AquaBotState::GroundPoint() const {
    const Vec3 target = currentTarget->Position();
    return {target.x, Object().Position().y, target.z};
}

bool AquaBotState::IsWaterPoint(const SceneObject& point) const {
    // Compares identity, not position, so another object at the same spot is no water point.
    return std::ranges::any_of(listPosSwim, [&point](const Ref<SceneObject>& water) { return water.Get() == &point; });
}

void AquaBotIdle::Enter() {
    aquaBotState.animator->SetBool(IS_MOVE, false);
    // The upper bound is left out, so the wait is 1 or 2 seconds. This state has no frame step,
    // and the delayed call is its way out.
    aquaBotState.DelayedCall(float(Random::Range(1, 3)), [this] { aquaBotState.ChangeState(*aquaBotState.moveState); });
}

void AquaBotMove::Enter() {
    aquaBotState.animator->SetBool(IS_MOVE, true);
    if (!RandomPosMove()) return;
    aquaBotState.SetSpeedNavmesh(kWalkSpeed);
    // A count still above zero is kept, so a jump in the middle of the walk does not start the
    // count again.
    if (numberMove <= 0) numberMove = Random::Range(1, 3);
}

bool AquaBotMove::RandomPosMove() {
    if (aquaBotState.listPosSwimMove.empty()) return false;
    aquaBotState.currentTarget = Random::Pick(aquaBotState.listPosSwimMove);
    return true;
}

void AquaBotMove::OnExcute() {
    AquaBotState& bot = aquaBotState;
    NavAgent& agent = *bot.navAgent;
    if (!bot.currentTarget || !agent.IsEnabled() || !agent.IsOnMesh()) return;
    agent.SetDestination(bot.GroundPoint());
    // The target is kept through the jump, because AquaBotJump reads it to decide what follows.
    if (agent.IsOnLink()) return bot.ChangeState(*bot.jumpState);
    if (Distance(bot.Object().Position(), bot.GroundPoint()) > kArrivedOnLand) return;
    // With a count of 2, the first arrival leaves 1 and draws another point; the second leaves 0
    // and sends the bot on to the pool.
    if (--numberMove > 0) {
        RandomPosMove();
        return;
    }
    if (bot.listPosSwim.empty()) return;
    bot.currentTarget = bot.listPosSwim[0];
    // Usually still far away here: later frames walk to this first water point, or a link on the
    // way hands over to the jump.
    if (Distance(bot.Object().Position(), bot.GroundPoint()) < kArrivedInWater) bot.ChangeState(*bot.swimMoveState);
}

void AquaBotSwimming::Enter() {
    AquaBotState& bot = aquaBotState;
    bot.animator->SetBool(SWIMMOVE, true);
    bot.animator->SetBool(SWIMSTOP, false);
    bot.SetSpeedNavmesh(kSwimSpeed);
    bot.animator->SetLayerWeight(AquaBotState::kSwimLayer, 1);
    // With no water points the old target stays.
    RandomPosSwim();
    numberSwim = Random::Range(1, 3);
}

bool AquaBotSwimming::RandomPosSwim() {
    if (aquaBotState.listPosSwim.empty()) return false;
    aquaBotState.currentTarget = Random::Pick(aquaBotState.listPosSwim);
    return true;
}

void AquaBotSwimming::OnExcute() {
    AquaBotState& bot = aquaBotState;
    NavAgent& agent = *bot.navAgent;
    if (!bot.currentTarget || !agent.IsEnabled() || !agent.IsOnMesh()) return;
    agent.SetDestination(bot.GroundPoint());
    if (agent.IsOnLink()) return bot.ChangeState(*bot.jumpState);
    if (Distance(bot.Object().Position(), bot.GroundPoint()) > kArrivedInWater) return;
    if (--numberSwim > 0) {
        RandomPosSwim();
    } else {
        bot.ChangeState(*bot.swimStopState);
    }
}

void AquaBotSwimming::Exit() {
    // Treading water needs the swim layer too, but its Enter runs after this and raises the weight
    // again.
    aquaBotState.animator->SetBool(SWIMMOVE, false);
    aquaBotState.animator->SetLayerWeight(AquaBotState::kSwimLayer, 0);
}

void AquaBotStopSwimming::Enter() {
    AquaBotState& bot = aquaBotState;
    bot.SetSpeedNavmesh(0);
    bot.animator->SetLayerWeight(AquaBotState::kSwimLayer, 1);
    bot.animator->SetBool(SWIMMOVE, false);
    bot.animator->SetBool(SWIMSTOP, true);
    // Waits 0, 1 or 2 seconds. With the speed at 0 and no frame step, this call alone leads back
    // to swimming.
    bot.DelayedCall(float(Random::Range(0, 3)), [&bot] { bot.ChangeState(*bot.swimMoveState); });
}

void AquaBotStopSwimming::Exit() {
    aquaBotState.animator->SetLayerWeight(AquaBotState::kSwimLayer, 0);
    aquaBotState.animator->SetBool(SWIMSTOP, false);
}

void AquaBotJump::Enter() {
    // The jump begins with the agent on a link, so the flag starts set and the frame step leaves
    // the animation running until the link is behind.
    isJump = true;
    aquaBotState.animator->SetLayerWeight(AquaBotState::kSwimLayer, 0);
    aquaBotState.animator->SetBool(IS_JUMP, true);
    aquaBotState.animator->SetBool(SWIMMOVE, false);
}

void AquaBotJump::OnExcute() {
    AquaBotState& bot = aquaBotState;
    NavAgent& agent = *bot.navAgent;
    // Walking takes over off the mesh, since its frame step waits until the agent is back on it.
    if (!agent.IsOnMesh()) return bot.ChangeState(*bot.moveState);
    if (agent.IsOnLink()) {
        if (!isJump) {
            isJump = true;
            bot.animator->SetBool(IS_JUMP, true);
            agent.CompleteLink();
        }
        return;
    }
    if (isJump) {
        isJump = false;
        bot.animator->SetBool(IS_JUMP, false);
    }
    if (!bot.currentTarget) return;
    // The target tells which side the bot landed on: a water point means swimming, a point beside
    // the pool means walking. A target in neither list keeps the bot in this state.
    if (bot.IsWaterPoint(*bot.currentTarget)) {
        bot.ChangeState(*bot.swimMoveState);
    } else if (std::ranges::count(bot.listPosSwimMove, bot.currentTarget) > 0) {
        bot.ChangeState(*bot.moveState);
    }
}

// Garden walkers

void GardenBotState::OnStart() {
    gardenBotIdle = std::make_unique<GardenBotIdle>(*this);
    gardenBotRandom = std::make_unique<GardenBotRandom>(*this);
    gardenBotJump = std::make_unique<GardenBotJump>(*this);
    gardenBotMove = std::make_unique<GardenBotMove>(*this);
    ChangeState(*gardenBotIdle);
}

void GardenBotState::OnUpdate() {
    if (gardenState) gardenState->OnUpdate();
}

void GardenBotState::ChangeState(GardenBot& state) {
    if (gardenState) gardenState->OnExit();
    // Set before OnEnter, because GardenBotRandom changes state again from there. The inner call
    // then finds it as the old state, and its choice stands, as nothing follows OnEnter here.
    gardenState = &state;
    gardenState->OnEnter();
}

const std::vector<Ref<SceneObject>>& GardenBotState::Points() const {
    const CraftHavenController* visit = CraftHavenController::Instance.Get();
    return visit && visit->mapSetUp ? visit->mapSetUp->listPosGardenMove : kNoPoints;
}

void GardenBotIdle::OnEnter() {
    gardenBotState.anim->SetBool(IS_MOVE, false);
    // The same object is entered again and again, so the old second must be cleared.
    timer = 0;
}

void GardenBotIdle::OnUpdate() {
    timer += Time::Delta();
    if (timer >= kGardenIdleSeconds) gardenBotState.ChangeState(*gardenBotState.gardenBotRandom);
}

void GardenBotRandom::RandomState() {
    GardenBotState& bot = gardenBotState;
    // Draws 0, 1 or 2 with equal chance; a 0 means standing for one more second.
    switch (Random::Range(0, 3)) {
    case 0: bot.ChangeState(*bot.gardenBotIdle); break;
    case 1: bot.ChangeState(*bot.gardenBotMove); break;
    default: bot.ChangeState(*bot.gardenBotJump); break;
    }
}

void GardenBotMove::OnEnter() {
    gardenBotState.anim->SetBool(IS_MOVE, true);
    RandomPosMove();
}

void GardenBotMove::RandomPosMove() {
    const auto& points = gardenBotState.Points();
    gardenBotState.currentTarget = points.empty() ? Ref<SceneObject>{} : Random::Pick(points);
}

void GardenBotMove::OnUpdate() {
    GardenBotState& bot = gardenBotState;
    NavAgent& agent = *bot.navMeshAgent;
    // Without a usable agent or target a new point is drawn and the walk is tried again next
    // frame; with no points the target stays null.
    if (!agent.IsEnabled() || !agent.IsOnMesh() || !bot.currentTarget) return RandomPosMove();
    agent.SetDestination(bot.currentTarget->Position());
    // Height is left out: from (0, 0, 0) a point at (1, 5, 1) is about 1.41 away, so it is
    // reached.
    if (FlatDistance(bot.Object().Position(), bot.currentTarget->Position()) < kArrivedInGarden) {
        bot.ChangeState(*bot.gardenBotIdle);
    }
}

void GardenBotJump::OnEnter() {
    GardenBotState& bot = gardenBotState;
    bot.anim->SetBool(IS_JUMP, true);
    // The agent must let go and the body must stop being kinematic before the push, or physics
    // could not carry the hop. VelocityChange makes the push independent of mass.
    bot.navMeshAgent->SetEnabled(false);
    bot.rb->SetKinematic(false);
    isJumping = true;
    bot.rb->AddForce(kUp * kHopUp + bot.Object().Forward() * kHopAhead, ForceMode::VelocityChange);
}

void GardenBotJump::OnUpdate() {
    GardenBotState& bot = gardenBotState;
    if (!isJumping || bot.rb->velocity.y > 0) return;
    // Cleared before the change of state, since the random choice may be another hop, whose
    // OnEnter sets it again.
    isJumping = false;
    bot.rb->SetKinematic(true);
    bot.navMeshAgent->SetEnabled(true);
    bot.ChangeState(*bot.gardenBotRandom);
}

void GardenBotJump::OnExit() {
    gardenBotState.anim->SetBool(IS_JUMP, false);
    // Walking is the default after a hop; if standing is drawn next, its OnEnter runs later and
    // clears the flag.
    gardenBotState.anim->SetBool(IS_MOVE, true);
}
