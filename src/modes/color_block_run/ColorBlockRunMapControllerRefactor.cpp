/*
 * Runs one game as sequences that share levelData, colorIndex, turn, blockList and isGameOver.
 * OnStart fetches the level, and IeSetInfo lays the track, brings in the bots and frees the
 * player. After that, events drive it: a BlockDropEvent ends a turn and leads either to
 * IeChangeBlock, which drops, recolours and brings back the tiles, or to Lose after the last turn.
 * A GameWinEvent leads to Win. The outcome that sets isGameOver first stands, and RestartLevel
 * clears it for a new game.
 */
#include "modes/color_block_run/ColorBlockRunMapControllerRefactor.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/EventManager.h"
#include "framework/core/Extensions.h"
#include "framework/core/WaitUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/TrackingNames.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/LosePanel.h"
#include "game/hub/WinPanel.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/color_block_run/Block.h"
#include "modes/color_block_run/BotColorBlock.h"
#include "modes/color_block_run/ColorBlockRound.h"
#include "modes/color_block_run/ui/ColorBlockRunPanel.h"
#include "services/tracking/TrackingManager.h"

using ColorBlockRun::Block;
using ColorBlockRun::Doubleblock;

using namespace ColorBlockRound;

namespace {
constexpr int kFirstSafeCode = 1, kLastSafeCode = 4;
// A half sinks 100 units in 0.1 seconds, well within the one-second wait that IeChangeBlock makes
// before tiles come back.
constexpr float kFallDepth = 100, kFallSeconds = 0.1f;

/// The x of lane 0, so that the track lies about the middle of the course.
float FirstLaneX(LandType lanes) {
    switch (lanes) {
    case LandType::Land1: return 0;
    case LandType::Land2: return -2.5f;
    case LandType::Land3: return -5;
    case LandType::Land4: return -7;
    }
    // Reached by a value outside the four enumerators; the track then starts at x 0, as with one
    // lane.
    return 0;
}

// Sinks one half of a split tile and switches it off on arrival. A half that is missing or already
// off is skipped, so it is not moved down a second time. The callback keeps a reference to the
// object, which must therefore outlive the tween.
void SendHalfDown(MeshRenderer* half) {
    if (!half || !half->Object().IsActiveSelf()) return;
    SceneObject& object = half->Object();
    half->Tweens().Move(object, object.Position() - Vec3{0, kFallDepth, 0}, kFallSeconds).OnComplete([&object] {
        object.SetActive(false);
    });
}

} // namespace

void ColorBlockRunMapControllerRefactor::Init() { GameBase::Init(); }

void ColorBlockRunMapControllerRefactor::OnStart() {
    levelData = GameManager::Instance->GetCachedRandomLevel();
    SetInfo();
}

void ColorBlockRunMapControllerRefactor::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddListener(*this, &ColorBlockRunMapControllerRefactor::OnBlockDrop);
    events.AddListener(*this, &ColorBlockRunMapControllerRefactor::OnReady);
    events.AddListener(*this, &ColorBlockRunMapControllerRefactor::OnPlayerDie);
    events.AddListener(*this, &ColorBlockRunMapControllerRefactor::OnGameWin);
}

// Must mirror OnEnable listener for listener, or the EventManager would keep calling a disabled
// controller.
void ColorBlockRunMapControllerRefactor::OnDisable() {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(*this, &ColorBlockRunMapControllerRefactor::OnBlockDrop);
    events.RemoveListener(*this, &ColorBlockRunMapControllerRefactor::OnReady);
    events.RemoveListener(*this, &ColorBlockRunMapControllerRefactor::OnPlayerDie);
    events.RemoveListener(*this, &ColorBlockRunMapControllerRefactor::OnGameWin);
    DestroyBot();
    DestroyBlock();
}

// OnDisable may already have given back the same lists, so both calls have to bear being made
// twice.
void ColorBlockRunMapControllerRefactor::OnDestroy() {
    DestroyBot();
    DestroyBlock();
}

void ColorBlockRunMapControllerRefactor::SetInfo() { StartSequence(IeSetInfo()); }
void ColorBlockRunMapControllerRefactor::ChangeBlock() { StartSequence(IeChangeBlock()); }

// Gives "2/5" on the second of five turns; without a level the total reads 0.
std::string ColorBlockRunMapControllerRefactor::TurnText() const {
    return fmt::format("{}/{}", turn, levelData ? levelData->TurnNumber : 0);
}

// Needs landType to be set, and must run before IeSpawnBlock, which reads the first tile's place
// from posStartBlock. Three lanes give {-5, 4.6, 5}.
void ColorBlockRunMapControllerRefactor::SetPositionBlockStart() {
    SetVectorPositionStartBlock(FirstLaneX(landType));
    posStartBlock->SetPosition(vtPosStartBlock);
}

// Builds a game from nothing, for the first start and for a restart alike, so it first gives back
// what an earlier game left. The order matters: the start position and colorIndex must be known
// before tiles are laid and coloured.
Sequence ColorBlockRunMapControllerRefactor::IeSetInfo() {
    DestroyBot();
    DestroyBlock();
    GameController::Instance->sceneString = GameController::kColorRunScene;
    GameManager::Instance->SetBlockMode(BlockMode::ColorRun);
    // OnReady takes this wall away, so a restart has to put it back.
    wallStart->SetActive(true);
    turn = 1;
    if (levelData) {
        // LandNumber counts lanes from one while the cast takes one less: three lanes cast from 2.
        landType = LandType(levelData->LandNumber - 1);
        SetPositionBlockStart();
    }
    // The panel is filled in before the level is checked, so it is set up even when there is no
    // level, with "1/0" as its turn text.
    Hud().SetInfo(BlockMode::ColorRun, levelData, TurnText());
    if (!levelData) co_return;
    Hud().SetTurn(TurnText());
    colorIndex = RandomColor();
    ShowColour(colorIndex);
    blockList.clear();
    co_await IeSpawnBlock();
    SpawnBot();
    SetPositionPlayerAndBot();
    co_await IeActivePlaneDie();
    // Started rather than awaited: the player is put in place a moment later while the set-up
    // below goes on.
    StartSequence(IeActivePlayer());
    player = GameController::Instance->player;
    player->rb->SetKinematic(false);
    player->isCannotMove = false;
    PreparePlayer(*player);
    // Reached on a restart too, so each attempt that gets this far is reported.
    TrackingManager::TrackEvent(TrackingEvent::PLAY_LEVEL, TrackingParamater::GAME_TYPE,
                                std::string(EnumName(GameController::Instance->GameType)), TrackingParamater::LEVEL,
                                std::to_string(Game::Profile().GetLevel(GameType::ColorRun)));
}

Sequence ColorBlockRunMapControllerRefactor::IeSpawnBlock() {
    LayGrid(levelData->columList, posStartBlock->Position(), xDelta, zDelta, blockList,
            [this](Vec3 position, int code) { SpawnBlock(position, code); });
    // The finish can only be placed once the last tile exists.
    SetGroundEnd(blockList);
    co_await NextFrame;
}

void ColorBlockRunMapControllerRefactor::SpawnBlock(Vec3 position, int code) {
    Block& tile = TakeTile(levelData->blockType, position, *blockParent, code);
    // Codes 1 to 4 make a tile safe for the whole game, since no later step here changes IsDrop: 3
    // stays, 0 or 5 falls.
    tile.IsDrop = code < kFirstSafeCode || code > kLastSafeCode;
    SetColorBlock(tile);
    blockList.emplace_back(tile);
}

// Safe tiles take the colour called. Falling ones take other colours, a split tile two different
// ones. It reads IsDrop and colorIndex, so both must be up to date before the call.
void ColorBlockRunMapControllerRefactor::SetColorBlock(Block& block) {
    const Color target = Colors()[std::size_t(colorIndex)];
    if (!block.IsDrop) {
        block.SetColor(target);
        return;
    }
    if (auto* split = dynamic_cast<Doubleblock*>(&block); split && split->isDoubleBlock) {
        const int left = GetRandomIndexColor();
        // Drawn again until it differs from the left, so the palette needs at least two colours
        // besides the one called, or the loop would not end.
        int right = GetRandomIndexColor();
        while (right == left) right = GetRandomIndexColor();
        split->SetDoubleBlockColors(Colors()[std::size_t(left)], Colors()[std::size_t(right)]);
        return;
    }
    block.SetColor(Colors()[std::size_t(GetRandomIndexColor())]);
}

int ColorBlockRunMapControllerRefactor::GetRandomIndexColor() const { return RandomColorBut(colorIndex); }

// Puts the finish deck in line with the start deck, at the far end of the last tile in the list.
// That tile must therefore belong to the farthest row. An empty list is turned away first, because
// back() needs an element.
void ColorBlockRunMapControllerRefactor::SetGroundEnd(const std::vector<Ref<Block>>& blocks) {
    if (blocks.empty() || !groundEnd || !groundStart) return;
    const Vec3 start = groundStart->Position();
    groundEnd->SetPosition({start.x, start.y, blocks.back()->GetEnd().z});
}

void ColorBlockRunMapControllerRefactor::SpawnBot() {
    TakeBots(bots, levelData->TotalBot, levelData->TotalBotWin, posPlayer->Position(), Object(),
             [](BotColorBlock& bot, const std::string& name, bool canWin) {
                 bot.SetInfoColorBlockRun(name, bot.playerType, canWin);
             });
    StartSequence(IeActiveBot());
}

Sequence ColorBlockRunMapControllerRefactor::IeActiveBot() { return BringInBots(bots); }

// Despite its name it places only the bots; IeActivePlayer places the player. Drawing indices
// without repeats keeps two bots off one spawn point: five bots take five of eight points.
void ColorBlockRunMapControllerRefactor::SetPositionPlayerAndBot() {
    std::vector<int> indices = GameController::GetListUnduplicated(int(bots.size()), int(pointSpawnBots.size()));
    IListExtensions::Shuffle(indices);
    // Bounded by both lists, so bots beyond the number of drawn points stay where they are.
    for (std::size_t i = 0; i < bots.size() && i < indices.size(); ++i) {
        if (bots[i]) bots[i]->SetPosition(pointSpawnBots[std::size_t(indices[i])]->Position());
    }
}

Sequence ColorBlockRunMapControllerRefactor::IeActivePlaneDie() {
    co_await EndOfFrame;
    planeDie->SetActive(true);
}

Sequence ColorBlockRunMapControllerRefactor::IeActivePlayer() {
    co_await WaitUtils::Wait0p1Sec;
    GameController::Instance->player->PlaceAt(posPlayer->Position(), 0);
    FollowPlayer::Instance->ResetCam(Vec3{0, 0, 0});
}

void ColorBlockRunMapControllerRefactor::OnReady(const ColorBlockRunReadyEvent&) {
    wallStart->SetActive(false);
    ShowAllBotNames();
}

void ColorBlockRunMapControllerRefactor::OnBlockDrop(const BlockDropEvent&) {
    Game::PlaySfx(SoundName::SfxColorBlockDown);
    if (!levelData || isGameOver) return;
    // With a TurnNumber of 3, the drops of turns 1 and 2 change the tiles and the drop of turn 3
    // loses the game.
    if (turn < levelData->TurnNumber) {
        ChangeBlock();
    } else {
        StartSequence(Lose());
    }
}

// Sends down what does not count as safe this turn. Plain tiles fall whole, by IsDrop; split tiles
// are settled half by half. Tiles that are already inactive are passed over.
Sequence ColorBlockRunMapControllerRefactor::IeDropBlock() {
    const Color target = Colors()[std::size_t(colorIndex)];
    for (const Ref<Block>& tile : blockList) {
        if (!tile || !tile->Object().IsActive()) continue;
        auto* split = dynamic_cast<Doubleblock*>(tile.Get());
        if (!split) {
            if (tile->IsDrop) SendDown(*tile);
            continue;
        }
        // A falling tile loses each half whose colour is not the one called. A safe one loses only
        // the halves its own flags allow: with canDropLeftPart alone set, the right half stays.
        const bool dropLeft = split->IsDrop ? split->leftColor != target : split->canDropLeftPart;
        const bool dropRight = split->IsDrop ? split->rightColor != target : split->canDropRightPart;
        if (dropLeft) SendHalfDown(split->leftBlockMesh.Get());
        if (dropRight) SendHalfDown(split->rightBlockMesh.Get());
        split->Drop();
    }
    co_await EndOfFrame;
}

Sequence ColorBlockRunMapControllerRefactor::IeChangeBlock() {
    StopBotsJumping(bots);
    co_await IeDropBlock();
    // Gives the falling halves time to finish; otherwise their completion callback could switch
    // off a half that had just come back.
    co_await WaitUtils::Wait1Sec;
    colorIndex = RandomColor();
    ShowColour(colorIndex);
    co_await WaitUtils::Wait0p66Sec;
    co_await IeSpawnBlockNextRound();
    co_await EndOfFrame;
    // Counted up only once the new tiles lie ready, so OnBlockDrop compares the turn just played.
    ++turn;
    Hud().SetTurn(TurnText());
    // Raised last, so that listeners find the new colour, tiles and turn in place.
    EventManager::Instance().Raise(DoneSpawnBlockEvent{});
}

// Split tiles had their halves moved separately, so they need ResetBlockPositions; the others go
// through BringBack. IsDrop is left alone, which keeps the safe path the same from turn to turn.
Sequence ColorBlockRunMapControllerRefactor::IeSpawnBlockNextRound() {
    co_await EndOfFrame;
    for (const Ref<Block>& tile : blockList) {
        if (auto* split = dynamic_cast<Doubleblock*>(tile.Get())) {
            split->ResetBlockPositions();
            split->Object().SetActive(true);
        } else {
            BringBack(*tile);
        }
    }
    // IeChangeBlock has already drawn the new colorIndex, so the safe tiles take the new colour
    // here.
    for (const Ref<Block>& tile : blockList) SetColorBlock(*tile);
}

void ColorBlockRunMapControllerRefactor::OnGameWin(const GameWinEvent&) {
    // One game, one outcome: a second touch of the destination, or a touch after the game ended, pays nothing.
    if (isGameOver || !levelData) return;
    isGameOver = true;
    // Counted at once, not after the wait in Win, so the progress does not depend on that sequence
    // finishing.
    ++Game::Profile().ColorRunProfiler.Level;
    if (player && player->conFetti) player->conFetti->Play();
    StartSequence(Win());
}

Sequence ColorBlockRunMapControllerRefactor::Win() {
    co_await WaitUtils::Wait2Secs;
    StopSequences();
    Hud().isCountdownRunning = false;
    Game::Ui().WinPanel->SetInfo(GameType::ColorRun, kWinGold);
}

// Drops the tiles one last time, then shows the lose panel. isGameOver stays false through the
// wait, so a GameWinEvent that arrives meanwhile still decides the game.
Sequence ColorBlockRunMapControllerRefactor::Lose() {
    if (isGameOver) co_return;
    co_await IeDropBlock();
    player->playerAnimator->Die();
    co_await WaitUtils::Wait2Secs;
    Log::Info("Lose");
    // Asked again because OnGameWin may have run during the two seconds; without this both panels
    // could open.
    if (isGameOver) co_return;
    isGameOver = true;
    Hud().isCountdownRunning = false;
    Game::Ui().LosePanel->SetInfo(GameType::ColorRun);
    player->isCannotMove = true;
}

// Halts a turn change or a pending Lose, so neither goes on after the player's death.
void ColorBlockRunMapControllerRefactor::OnPlayerDie(const PlayerDieEvent&) { StopSequences(); }

// Old sequences are stopped before SetInfo starts new ones; otherwise a turn change left halfway
// would work on the new track.
void ColorBlockRunMapControllerRefactor::RestartLevel() {
    StopSequences();
    isGameOver = false;
    turn = 0;
    HideAllBotNames();
    SetInfo();
    player = GameController::Instance->player;
    FreePlayer(*player);
}

// Bots and tiles are given back before the scene that held them is unloaded.
void ColorBlockRunMapControllerRefactor::PassLevel() {
    StopSequences();
    DestroyBot();
    DestroyBlock();
    player = GameController::Instance->player;
    FreePlayer(*player);
    GameController::Instance->sceneString = GameController::kColorRunScene;
    Game::Ui().LoadingInGame->UnloadScene(std::string(GameController::kColorRunScene));
}

void ColorBlockRunMapControllerRefactor::DestroyBot() { GiveBackBots(bots); }
void ColorBlockRunMapControllerRefactor::DestroyBlock() { GiveBackTiles(blockList); }

void ColorBlockRunMapControllerRefactor::ShowAllBotNames() { ShowBotNames(bots, true); }

void ColorBlockRunMapControllerRefactor::HideAllBotNames() { ShowBotNames(bots, false); }
