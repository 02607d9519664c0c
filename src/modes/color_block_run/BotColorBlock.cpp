/*
 * Steers a computer-run runner over the tiles of a ColorDrop or ColorRun round, as gameType says.
 * Events from the round set canMove and start the choice of a target: the round's tile list is
 * filtered, a point near a tile's centre is picked and handed to botAction, which reports arrival
 * through OnDestinationAction. In ColorDrop the bot wanders between tiles first, and
 * isInRandomMovement holds back the choice until that ends. OnUpdate handles jumps and the wander.
 * Setup must run before each game, since it clears the state and sequences of the last.
 */
#include "modes/color_block_run/BotColorBlock.h"

#include <numbers>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "framework/core/EventManager.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/player/Player.h"
#include "modes/color_block_run/Block.h"
#include "modes/color_block_run/ColorBlockRunMapControllerRefactor.h"
#include "modes/color_block_run/MapColorController.h"

using ColorBlockRun::Block;
using ColorBlockRun::Doubleblock;

namespace {

constexpr float kJumpSeconds = 1;
constexpr float kEndReach = 1;
constexpr float kAroundMin = 1, kAroundMax = 2;
constexpr int kWiseChoices = 3;
constexpr float kSetUpScale = 4;
constexpr float kGroundProbeLift = 0.1f;

float Now() { return float(Time::Now()); }

// Points into the running round's own list, so use it at once and don't keep it; null when that
// round has no instance.
const std::vector<Ref<Block>>* Tiles(BlockMode mode) {
    if (mode == BlockMode::ColorDrop && MapColorController::Instance) return &MapColorController::Instance->blockList;
    if (mode == BlockMode::ColorRun && ColorBlockRunMapControllerRefactor::Instance) {
        return &ColorBlockRunMapControllerRefactor::Instance->blockList;
    }
    return nullptr;
}

// Hidden tiles may still be in the list, so IsDrop alone is not enough.
bool IsSafe(const Block& block) { return block.Object().IsActive() && !block.IsDrop; }

} // namespace

void BotColorBlock::OnCreate() {
    botAction = Object().Find<BotColorBlockAction>();
    rigid = Object().Find<Rigidbody>();
    colider = Object().Find<Collider>();
    SetNextJumpTime();
}

void BotColorBlock::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddListener(*this, &BotColorBlock::OnCoolDown);
    events.AddListener(*this, &BotColorBlock::OnReady);
    events.AddListener(*this, &BotColorBlock::OnBlockDrop);
    events.AddListener(*this, &BotColorBlock::OnDoneSpawnBlock);
    events.AddListener(*this, &BotColorBlock::OnGameWin);
    // The callback holds `this`, so OnDisable empties the list; without that, each enabling would
    // add one more call per arrival.
    if (botAction) botAction->onDestinationAction.push_back([this] { OnDestinationAction(); });
}

void BotColorBlock::OnDisable() {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(*this, &BotColorBlock::OnCoolDown);
    events.RemoveListener(*this, &BotColorBlock::OnReady);
    events.RemoveListener(*this, &BotColorBlock::OnBlockDrop);
    events.RemoveListener(*this, &BotColorBlock::OnDoneSpawnBlock);
    events.RemoveListener(*this, &BotColorBlock::OnGameWin);
    if (botAction) botAction->onDestinationAction.clear();
}

void BotColorBlock::SetInfo(const std::string& name, PlayerType skin, bool canWin) {
    Setup(name, skin, canWin, BlockMode::ColorDrop);
}

void BotColorBlock::SetInfoColorBlockRun(const std::string& name, PlayerType skin, bool canWin) {
    Setup(name, skin, canWin, BlockMode::ColorRun);
}

void BotColorBlock::Setup(const std::string& name, PlayerType skin, bool canWin, BlockMode mode) {
    // Waits left from the last game, such as ReturnToNormalBehavior, would otherwise wake in the
    // new one and move the bot.
    StopSequences();
    botName = name;
    gameType = mode;
    if (nameTxt) nameTxt->text = "";
    isNameVisible = false;
    speed = kRunSpeed;
    if (rigid) {
        rigid->useGravity = true;
        rigid->velocity = {};
    }
    if (colider) colider->SetEnabled(true);
    indexPath = 0;
    canMove = isDie = isWin = false;
    // A bot from the pool starts its game as a new one would.
    hasStarted = false;
    isInRandomMovement = false;
    cooldownRemain = 0;
    playerType = skin;
    Object().SetLocalScale(Vec3{kSetUpScale});
    if (botAction) botAction->ResetState();
    CanWin = canWin;
    SetNextJumpTime();
}

void BotColorBlock::SetPosition(Vec3 position) { Object().SetPosition(position); }

void BotColorBlock::ShowName() {
    if (isNameVisible) return;
    isNameVisible = true;
    if (nameTxt) nameTxt->text = botName;
}

void BotColorBlock::HideName() {
    if (!isNameVisible) return;
    isNameVisible = false;
    if (nameTxt) nameTxt->text = "";
}

// Falling tiles are included; callers that need a tile that stays filter by IsDrop or IsSafe.
std::vector<Block*> BotColorBlock::GetActiveBlocks() const {
    std::vector<Block*> shown;
    if (const auto* tiles = Tiles(gameType)) {
        for (const Ref<Block>& tile : *tiles) {
            if (tile && tile->Object().IsActive()) shown.push_back(tile.Get());
        }
    }
    return shown;
}

Block* BotColorBlock::GetRandomValidBlock(const std::vector<Block*>& blocks) const {
    if (blocks.empty()) return nullptr;
    return blocks[std::size_t(Random::Range(0, int(blocks.size())))];
}

// Takes one of the three nearest safe tiles at random, so bots standing together need not all pick
// the same one. With safe tiles at 2, 5, 7 and 11 metres, the one at 11 is never taken. With none
// safe, any shown tile will do.
Block* BotColorBlock::FindOptimalBlock(const std::vector<Block*>& blocks) const {
    std::vector<Block*> safe;
    for (Block* block : blocks) {
        if (IsSafe(*block)) safe.push_back(block);
    }
    if (safe.empty()) return GetRandomValidBlock(blocks);
    const Vec3 here = Position();
    std::ranges::sort(safe, {}, [here](const Block* block) { return Distance(block->Position(), here); });
    return safe[std::size_t(Random::Range(0, std::min(kWiseChoices, int(safe.size()))))];
}

// A point on a flat ring at the centre's height. Centre (10, 0, 4), distance 1.5 and an angle of a
// quarter turn give (10, 0, 5.5).
Vec3 BotColorBlock::GetRandomPositionAround(Vec3 centre, float minRadius, float maxRadius) {
    const float distance = Random::Range(minRadius, maxRadius);
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {centre.x + distance * std::cos(angle), centre.y, centre.z + distance * std::sin(angle)};
}

void BotColorBlock::MoveToTarget() {
    if (!canMove || !botAction) return;
    botAction->SetMove(true);
    botAction->MoveTo(targetPosition);
}

void BotColorBlock::FindNearestTarget() {
    if (isInRandomMovement) return;
    const std::vector<Block*> blocks = GetActiveBlocks();
    // A bot with CanWin false never chooses wisely. For the rest, a rate of 0.7 means a safe tile
    // near by in about seven choices of ten; otherwise any shown tile, even one about to fall.
    const bool wise = CanWin && Random::Range(0.0f, 1.0f) <= intelligenceRate;
    Block* block = wise ? FindOptimalBlock(blocks) : GetRandomValidBlock(blocks);
    if (!block) return;
    targetPosition = GetRandomPositionAround(block->GetCenter(), kAroundMin, kAroundMax);
    MoveToTarget();
}

Vec3 BotColorBlock::FindNearestEndPoint() const {
    const ColorBlockRunMapControllerRefactor* round = ColorBlockRunMapControllerRefactor::Instance.Get();
    // Without a round or end points the bot's own position comes back, which the caller sees as an
    // end already reached, so the bot targets where it stands.
    Vec3 nearest = Position();
    float shortest = std::numeric_limits<float>::infinity();
    if (!round) return nearest;
    for (const Ref<SceneObject>& point : round->pointPathEnd) {
        if (!point) continue;
        const float distance = Distance(point->Position(), Position());
        if (distance < shortest) {
            shortest = distance;
            nearest = point->Position();
        }
    }
    return nearest;
}

// Greedy: of the safe tiles ahead along +z and within kReachAhead, the one nearest the end wins.
// From z = 10, tiles at z = 8 or z = 10 are passed over, so the bot does not go back or sideways
// along its row. Null when no tile qualifies, and the caller then leaves the target as it was.
Block* BotColorBlock::FindOptimalPathToEnd(const std::vector<Block*>& blocks, Vec3 endPoint) const {
    Block* best = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    const Vec3 here = Position();
    for (Block* block : blocks) {
        const Vec3 at = block->Position();
        if (!IsSafe(*block) || at.z <= here.z || Distance(at, here) > kReachAhead) continue;
        const float distance = Distance(at, endPoint);
        if (distance < shortest) {
            shortest = distance;
            best = block;
        }
    }
    return best;
}

void BotColorBlock::FindNearestTargetColorBlockRun() {
    if (isInRandomMovement) return;
    const Vec3 end = FindNearestEndPoint();
    if (Distance(end, Position()) <= kEndReach) {
        targetPosition = end;
        MoveToTarget();
        return;
    }
    Block* block = FindOptimalPathToEnd(GetActiveBlocks(), end);
    if (!block) return;
    targetPosition = GetRandomPositionAround(block->GetCenter(), kAroundMin, kAroundMax);
    MoveToTarget();
}

void BotColorBlock::FindOptimalTarget() {
    if (gameType == BlockMode::ColorRun) {
        FindNearestTargetColorBlockRun();
    } else {
        FindNearestTarget();
    }
}

// Wandering keeps to tiles that stay and aims at the exact centre; with no such tile the old
// target stands.
void BotColorBlock::SetRandomMoveTarget() {
    std::vector<Block*> safe;
    for (Block* block : GetActiveBlocks()) {
        if (!block->IsDrop) safe.push_back(block);
    }
    Block* block = GetRandomValidBlock(safe);
    if (!block) return;
    randomMoveTarget = block->GetCenter();
    if (botAction) botAction->MoveTo(randomMoveTarget);
}

void BotColorBlock::StartRandomMovement() {
    isInRandomMovement = true;
    randomMovementEndTime = Now() + Random::Range(MIN_RANDOM_MOVEMENT_TIME, MAX_RANDOM_MOVEMENT_TIME);
    SetRandomMoveTarget();
}

void BotColorBlock::CheckGrounded() {
    isGrounded = Physics::CheckSphere(Position() + Vec3{0, kGroundProbeLift, 0}, groundCheckRadius,
                                      {groundLayer, Triggers::Ignore, rigid.Get()});
}

void BotColorBlock::SetNextJumpTime() {
    jumpInterval = Random::Range(MIN_JUMP_INTERVAL, MAX_JUMP_INTERVAL);
    nextJumpTime = Now() + jumpInterval;
}

void BotColorBlock::Jump() {
    if (!isGrounded || !botAction || botAction->currentState == BotColorBlockAction::BotState::Jumping) return;
    botAction->SetState(BotColorBlockAction::BotState::Jumping);
    // The launch speed that reaches a height h is sqrt(2gh), so jumpForce works as a height: 2
    // with gravity 9.81 gives about 6.3 m/s.
    if (rigid) rigid->velocity.y = std::sqrt(2 * jumpForce * std::abs(Physics::Gravity().y));
    StartSequence(ResetJumpAnimation());
}

// Jump refuses while the state is Jumping, so no further jump can start until this sets Idle.
Sequence BotColorBlock::ResetJumpAnimation() {
    co_await Wait{kJumpSeconds};
    if (!botAction) co_return;
    botAction->StopJumping();
    botAction->SetState(BotColorBlockAction::BotState::Idle);
}

void BotColorBlock::OnUpdate() {
    const Player* player = Game::FindPlayer();
    if (!player) return;
    if (player->isCannotMove) {
        if (botAction) botAction->StopJumping();
        return;
    }
    if (isDie || isWin || !canMove) return;
    CheckGrounded();
    // A jump that falls due in the air waits for the ground; the next interval counts from the
    // moment it is tried.
    if (Now() >= nextJumpTime && isGrounded) {
        Jump();
        SetNextJumpTime();
    }
    if (!isInRandomMovement) return;
    if (Now() < randomMovementEndTime) {
        if ((botAction && botAction->isOnDestination) ||
            Distance(Position(), randomMoveTarget) < BotColorBlockAction::kNear) {
            SetRandomMoveTarget();
        }
    } else {
        isInRandomMovement = false;
        FindOptimalTarget();
    }
}

Sequence BotColorBlock::DelayedStart() {
    co_await Wait{0.5f};
    canMove = true;
    // Does nothing for a bot that is still wandering; OnUpdate or ReturnToNormalBehavior then
    // makes the choice later.
    FindOptimalTarget();
    if (botAction) botAction->isOnDestination = false;
}

Sequence BotColorBlock::ReturnToNormalBehavior() {
    co_await Wait{BLOCK_LIFETIME};
    // Ends the wander even if its own time is not up, since the target search returns at once
    // while the flag is set.
    isInRandomMovement = false;
    FindOptimalTarget();
}

void BotColorBlock::OnDestinationAction() {
    canMove = true;
    if (botAction) botAction->SetMove(false);
    if (gameType != BlockMode::ColorRun) return;
    if (botAction) botAction->isOnDestination = false;
    // If MoveTo reports arrival at once, this handler is called again from within itself;
    // isArriving stops it from nesting.
    if (cooldownRemain > 0 || isArriving) return;
    isArriving = true;
    FindNearestTargetColorBlockRun();
    isArriving = false;
}

void BotColorBlock::OnReady(const ColorBlockRunReadyEvent&) {
    if (isDie || isWin) return;
    canMove = true;
    FindOptimalTarget();
}

void BotColorBlock::OnBlockDrop(const BlockDropEvent&) {
    canMove = true;
    if (botAction) botAction->StopMovement();
}

// New tiles mean a new choice. In ColorDrop the bot wanders until its time is up; in ColorRun it
// heads for the end straight away. DelayedStart runs once a game, guarded by hasStarted.
void BotColorBlock::OnDoneSpawnBlock(const DoneSpawnBlockEvent&) {
    if (gameType == BlockMode::ColorDrop) {
        if (!hasStarted) {
            hasStarted = true;
            delayedStart = StartSequence(DelayedStart());
        }
        StartRandomMovement();
    } else if (!isWin && !isDie) {
        canMove = true;
        if (botAction) botAction->StopJumping();
        FindNearestTargetColorBlockRun();
    }
    // Only the latest spawn's timer may run; an older one would cut the new wander short.
    returnToNormal.Stop();
    returnToNormal = StartSequence(ReturnToNormalBehavior());
}

void BotColorBlock::OnGameWin(const GameWinEvent&) {
    canMove = false;
    // Set before the botAction check, so OnUpdate stops the bot's jumps and wandering even without
    // one.
    isWin = true;
    if (!botAction) return;
    botAction->SetMove(false);
    botAction->StopMovement();
}

void BotColorBlock::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tag::Destination)) {
        canMove = false;
        if (botAction) {
            botAction->StopMovement();
            botAction->SetWin(true);
        }
    } else if (other.HasTag(Tag::GroundDie)) {
        canMove = false;
        if (botAction) botAction->StopMovement();
        Object().SetActive(false);
    }
}
