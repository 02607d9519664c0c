/*
 * Runs one game on a grid of tiles, with levelData, colorIndex, blockList and isGameOver shared
 * between its sequences. IeSetInfo lays the grid, SetBlockDrop picks the safe tiles and colours
 * them all, and the player and bots are set down on separate tiles. A BlockDropEvent then starts
 * IeChangeBlock, which drops, restores and picks again, or IeSetWin after the last round. A
 * PlayerDieEvent stops the sequences, a pending win included.
 */
#include "modes/color_block_run/MapColorController.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/EventManager.h"
#include "framework/core/Extensions.h"
#include "framework/core/WaitUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/Tags.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/WinPanel.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/color_block_run/Block.h"
#include "modes/color_block_run/BotColorBlock.h"
#include "modes/color_block_run/ColorBlockRound.h"
#include "modes/color_block_run/ui/ColorBlockRunPanel.h"

using ColorBlockRun::Block;
using ColorBlockRun::Doubleblock;

using namespace ColorBlockRound;

namespace {
// A cell with this code stays a gap and gets no entry in blockList.
constexpr int kNoTile = -1;
constexpr int kFirstSafeCode = 2, kLastSafeCode = 4;
} // namespace

void MapColorController::Init() { GameBase::Init(); }

void MapColorController::OnStart() {
    listPositionBotAndPlayer.reserve(15);
    blockFixOlds.reserve(20);
    levelData = GameManager::Instance->GetCachedRandomDropLevel();
    SetInfo();
}

void MapColorController::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddListener(*this, &MapColorController::OnBlockDrop);
    events.AddListener(*this, &MapColorController::OnReady);
    events.AddListener(*this, &MapColorController::OnPlayerDie);
}

// Takes off the same listeners that OnEnable adds; the two lists must be kept in step.
void MapColorController::OnDisable() {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(*this, &MapColorController::OnBlockDrop);
    events.RemoveListener(*this, &MapColorController::OnReady);
    events.RemoveListener(*this, &MapColorController::OnPlayerDie);
    DestroyBot();
    DestroyBlock();
}

void MapColorController::OnDestroy() {
    DestroyBot();
    DestroyBlock();
}

void MapColorController::SetInfo() { StartSequence(IeSetInfo()); }
void MapColorController::ChangeBlock() { StartSequence(IeChangeBlock()); }

// Gives "1/4" in the first of four rounds, and 0 as the total without a level.
std::string MapColorController::TurnText() const {
    return fmt::format("{}/{}", turn, levelData ? levelData->Round : 0);
}

// Serves both the first start and a restart. Tiles must exist before SetBlockDrop picks among
// them, and player must be set before SetPositionPlayerAndBot starts, since that sequence uses it.
Sequence MapColorController::IeSetInfo() {
    GameController::Instance->sceneString = GameController::kColorDropScene;
    DestroyBot();
    DestroyBlock();
    GameManager::Instance->SetBlockMode(BlockMode::ColorDrop);
    // The deadly plane stays off while the grid is rebuilt, so nobody dies on it before there are
    // tiles to stand on; IeActivePlaneDie turns it on at the end.
    planeDie->SetActive(false);
    turn = 1;
    Hud().SetInfo(BlockMode::ColorDrop, levelData, TurnText());
    if (!levelData) co_return;
    Hud().SetTurn(TurnText());
    colorIndex = RandomColor();
    ShowColour(colorIndex);
    blockList.clear();
    co_await IeSpawnBlock();
    SetBlockDrop();
    SpawnBot();
    player = GameController::Instance->player;
    PreparePlayer(*player);
    StartSequence(SetPositionPlayerAndBot());
    player->rb->SetKinematic(false);
    player->isCannotMove = false;
    co_await IeActivePlaneDie();
}

Sequence MapColorController::IeSpawnBlock() {
    LayGrid(levelData->columList, posStartBlock->Position(), xDelta, zDelta, blockList,
            [this](Vec3 position, int code) { SpawnBlock(position, code); });
    co_await NextFrame;
}

// Codes 2 to 4 make a tile safe and tag it; for other codes IsDrop stays as TakeTile left it. Gaps
// return early, so blockList holds real tiles only and any index into it can be picked or stood
// on.
void MapColorController::SpawnBlock(Vec3 position, int code) {
    if (code == kNoTile) return;
    Block& tile = TakeTile(levelData->blockType, position, *blockParent, code);
    if (code >= kFirstSafeCode && code <= kLastSafeCode) {
        tile.IsDrop = false;
        tile.Object().SetTag(Tag::FixedBlock);
    }
    blockList.emplace_back(tile);
}

// Draws up to count different indices from 0 to range - 1, none of them in old, by drawing again
// on a clash. With a range of 10 and old holding 1, 4 and 12, two indices are barred, so at most 8
// come back. An empty range gives an empty list without a draw.
std::vector<int> MapColorController::GetListBlockFixUnduplicated(int count, int range, const std::vector<int>& old) {
    std::vector<int> picks;
    // The tables keep `count` within what can be drawn; this only guards against a hang.
    const int possible = range - int(std::ranges::count_if(old, [range](int i) { return i >= 0 && i < range; }));
    count = std::min(count, std::max(possible, 0));
    while (int(picks.size()) < count) {
        const int index = Random::Range(0, range);
        if (std::ranges::count(picks, index) == 0 && std::ranges::count(old, index) == 0) picks.push_back(index);
    }
    return picks;
}

// Picks this round's safe tiles and then colours the whole grid. In the first round a pick may
// land on a tile that its code already made safe, so the two kinds can overlap.
void MapColorController::SetBlockDrop() {
    const std::vector<int> picks =
        GetListBlockFixUnduplicated(levelData->TotalBlockFix, int(blockList.size()), blockFixOlds);
    // Replaced, not added to: a tile picked now is barred from the next draw only and may come up
    // again in the one after.
    blockFixOlds = picks;
    for (const int index : picks) blockList[std::size_t(index)]->IsDrop = false;
    // Runs after the flags are set, because SetColorBlock chooses the colour by IsDrop.
    for (const Ref<Block>& tile : blockList) SetColorBlock(*tile);
}

void MapColorController::SetColorBlock(Block& block) {
    const int index = block.IsDrop ? GetRandomIndexColor() : colorIndex;
    block.SetColor(Colors()[std::size_t(index)]);
}

int MapColorController::GetRandomIndexColor() const { return RandomColorBut(colorIndex); }

// Names are hidden as the bots are set up and stay so until OnReady shows them. IeActiveBot is
// started without waiting for it.
void MapColorController::SpawnBot() {
    TakeBots(bots, levelData->TotalBot, levelData->TotalBotWin, posPlayer->Position(), Object(),
             [this](BotColorBlock& bot, const std::string& name, bool canWin) {
                 HideAllBotNames();
                 bot.SetInfo(name, bot.playerType, canWin);
             });
    StartSequence(IeActiveBot());
}

Sequence MapColorController::IeActiveBot() { return BringInBots(bots); }

// Entry 0 of the shuffled list is the player's tile and entry i + 1 is that of bot i. With four
// bots, five indices are asked for, so nobody shares a tile.
Sequence MapColorController::SetPositionPlayerAndBot() {
    co_await EndOfFrame;
    listPositionBotAndPlayer = GameController::GetListUnduplicated(levelData->TotalBot + 1, int(blockList.size()));
    IListExtensions::Shuffle(listPositionBotAndPlayer);
    if (listPositionBotAndPlayer.empty()) co_return;
    player->PlaceAt(blockList[std::size_t(listPositionBotAndPlayer[0])]->GetCenter(), 0);
    FollowPlayer::Instance->ResetCam(Vec3{0, 0, 0});
    // On a grid with too few tiles the list may be shorter; bots without an entry are not moved.
    for (std::size_t i = 0; i < bots.size() && i + 1 < listPositionBotAndPlayer.size(); ++i) {
        if (bots[i]) bots[i]->SetPosition(blockList[std::size_t(listPositionBotAndPlayer[i + 1])]->GetCenter());
    }
}

Sequence MapColorController::IeActivePlaneDie() {
    co_await EndOfFrame;
    planeDie->SetActive(true);
}

void MapColorController::OnReady(const ColorBlockRunReadyEvent&) { ShowAllBotNames(); }

void MapColorController::OnBlockDrop(const BlockDropEvent&) {
    Game::PlaySfx(SoundName::SfxColorBlockDown);
    if (!levelData || isGameOver) return;
    // With a Round of 3, the drops of rounds 1 and 2 change the tiles and surviving the third
    // wins.
    if (turn < levelData->Round) {
        ChangeBlock();
    } else {
        StartSequence(IeSetWin());
    }
}

Sequence MapColorController::IeDropBlock() {
    for (const Ref<Block>& tile : blockList) {
        if (tile && tile->IsDrop && tile->Object().IsActive()) SendDown(*tile);
    }
    co_await EndOfFrame;
}

// Turns one round into the next. The new colour is shown before the tiles return, and
// DoneSpawnBlockEvent goes out last, when tiles, colours and turn all belong to the new round.
Sequence MapColorController::IeChangeBlock() {
    StopBotsJumping(bots);
    co_await IeDropBlock();
    co_await WaitUtils::Wait1Sec;
    colorIndex = RandomColor();
    ShowColour(colorIndex);
    co_await WaitUtils::Wait0p8Sec;
    co_await IeSpawnBlockNextRound();
    co_await EndOfFrame;
    // Must follow IeSpawnBlockNextRound, which marks the whole grid as falling and would wipe out
    // the new picks.
    SetBlockDrop();
    ++turn;
    Hud().SetTurn(TurnText());
    EventManager::Instance().Raise(DoneSpawnBlockEvent{});
}

// Makes the whole grid whole again and clears the last round's safe tiles, so only SetBlockDrop
// decides who is safe next.
Sequence MapColorController::IeSpawnBlockNextRound() {
    co_await EndOfFrame;
    for (const Ref<Block>& tile : blockList) {
        tile->IsDrop = true;
        // A tile that never fell is still active at its own place and needs no bringing back.
        if (tile->Object().IsActiveSelf() && tile->Object().Position() == tile->cachePosition) continue;
        BringBack(*tile);
    }
}

// The last drop still happens, so the player can yet fall: OnPlayerDie then stops this sequence
// before it reaches the win panel.
Sequence MapColorController::IeSetWin() {
    // Set before the first wait, so a further BlockDropEvent can start neither a round nor a
    // second win.
    isGameOver = true;
    co_await IeDropBlock();
    co_await WaitUtils::Wait2Secs;
    Log::Info("Win!!!");
    player->isCannotMove = true;
    player->playerAnimator->SetWin(true);
    if (player->conFetti) player->conFetti->Play();
    co_await WaitUtils::Wait2Secs;
    EventManager::Instance().Raise(GameWinEvent{});
    Hud().isCountdownRunning = false;
    Game::Ui().WinPanel->SetInfo(GameType::ColorRun, kWinGold);
    player->isCannotMove = true;
}

// Bots are halted one by one as well, since their movement belongs to botAction and not to this
// controller's sequences.
void MapColorController::OnPlayerDie(const PlayerDieEvent&) {
    StopSequences();
    for (const Ref<BotColorBlock>& bot : bots) {
        if (bot && bot->botAction) bot->botAction->StopMovement();
    }
}

// Clears isGameOver, without which OnBlockDrop would ignore the new game's countdowns.
void MapColorController::RestartLevel() {
    StopSequences();
    isGameOver = false;
    SetInfo();
    HideAllBotNames();
    player = GameController::Instance->player;
    FreePlayer(*player);
}

// Tiles and bots are given back first, while the scene is still loaded.
void MapColorController::PassLevel() {
    StopSequences();
    DestroyBot();
    DestroyBlock();
    player = GameController::Instance->player;
    FreePlayer(*player);
    GameController::Instance->sceneString = GameController::kColorDropScene;
    Game::Ui().LoadingInGame->UnloadScene(std::string(GameController::kColorDropScene));
}

void MapColorController::DestroyBot() { GiveBackBots(bots); }
// The old picks are indices into the list just given back and mean nothing for a new grid, so the
// next game's first draw is unrestricted.
void MapColorController::DestroyBlock() {
    GiveBackTiles(blockList);
    blockFixOlds.clear();
}

void MapColorController::ShowAllBotNames() { ShowBotNames(bots, true); }

void MapColorController::HideAllBotNames() { ShowBotNames(bots, false); }
