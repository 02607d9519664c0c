/*
 * Holds the steps that the rounds of both variants are built from. LayGrid walks a level's cells
 * and leaves each to the caller's spawn, which can get its tile from TakeTile; TakeBots fills a
 * list with hidden bots that BringInBots later shows. SendDown and BringBack move a tile between
 * its fall and the cachePosition that TakeTile stored. GiveBackTiles and GiveBackBots end the
 * cycle by returning everything to the pool. The state used here belongs to the caller's lists,
 * the pool, the configuration and the HUD, which must exist first.
 */
#include "modes/color_block_run/ColorBlockRound.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/WaitUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/color_block_run/Block.h"
#include "modes/color_block_run/ui/ColorBlockRunPanel.h"

using ColorBlockRun::Block;
using ColorBlockRun::Doubleblock;

namespace {
constexpr float kFallDepth = 100;
constexpr float kFallSeconds = 0.1f;
// Must match the number of PlayerType values, as TakeBot casts a draw below it to that type.
constexpr int kSkins = 5;
constexpr float kBotLift = 2;
constexpr float kBotScale = 0.8f;
} // namespace

namespace ColorBlockRound {

ColorBlockRunPanel& Hud() { return *Game::Ui().colorBlockRunPanel; }
const std::vector<Color>& Colors() { return Game::Config().colors; }

int RandomColor() { return Random::Range(0, int(Colors().size())); }

// Draws again until the index differs, so the other colours stay equally likely. It needs at least
// two colours, which CheckCommon demands of the palette. A `called` outside the palette, such as
// -1, rules nothing out.
int RandomColorBut(int called) {
    for (;;) {
        const int index = RandomColor();
        if (index != called) return index;
    }
}

// The same index is used in colorNames and colors, so the two lists must keep the same order and
// length.
void ShowColour(int colorIndex) {
    ColorBlockRunPanel& hud = Hud();
    hud.SetColorName(Game::Config().colorNames[std::size_t(colorIndex)]);
    hud.SetBarColor(Colors()[std::size_t(colorIndex)]);
}

Block& TakeTile(BlockType type, Vec3 position, SceneObject& parent, int code) {
    Block& tile = Game::Pool().InstantiateBlock(type, position);
    // A reused tile may still have a fall running, which would carry it away from its new place.
    Tween::Kill(tile.Object());
    tile.StopSequences();
    tile.Object().SetParent(&parent);
    tile.Object().SetPosition(position).SetActive(true);
    // BringBack returns the tile here, so it has to be the resting place and not a point of a
    // fall.
    tile.cachePosition = position;
    tile.SetInfo(type, code);
    return tile;
}

void LayGrid(const std::vector<ColumInfo>& columns, Vec3 start, float xDelta, float zDelta,
             std::vector<Ref<Block>>& tiles, const std::function<void(Vec3, int)>& spawn) {
    for (std::size_t q = 0; q < columns.size(); ++q) {
        const std::vector<int>& column = columns[q].colums;
        for (std::size_t p = 0; p < column.size(); ++p) {
            const std::size_t before = tiles.size();
            // Column 2, row 3 from a start at the origin, with deltas of 2 and 3, lands at x 4 and
            // z 9.
            spawn({start.x + xDelta * float(q), start.y, start.z + zDelta * float(p)}, column[p]);
            // A spawn may skip a cell. The name goes to the last tile only if the list grew;
            // otherwise it would rename the tile of an earlier cell.
            if (tiles.size() > before) tiles.back()->Object().SetName(fmt::format("Block[{},{}]", q, p));
        }
    }
}

void GiveBackTiles(std::vector<Ref<Block>>& tiles) {
    for (const Ref<Block>& tile : tiles) {
        if (!tile) continue;
        // Only split tiles have this reset; it runs before the pool can hand the tile out again.
        if (auto* split = dynamic_cast<Doubleblock*>(tile.Get())) split->ResetBlockPositions();
        // Without this a fall in progress would go on moving a tile that is already back in the
        // pool.
        Tween::Kill(tile->Object());
        tile->Object().SetParent(nullptr);
        Game::Pool().DestroyBlock(tile->blockType, tile->Object());
    }
    tiles.clear();
}

void GiveBackBots(std::vector<Ref<BotColorBlock>>& bots) {
    for (const Ref<BotColorBlock>& bot : bots) {
        if (!bot || !bot->Object().IsActiveSelf()) continue;
        bot->Object().SetParent(nullptr);
        Game::Pool().DestroyBotColorBlock(bot->playerType, bot->Object());
    }
    bots.clear();
}

BotColorBlock& TakeBot(Vec3 at, SceneObject& parent) {
    const auto skin = PlayerType(Random::Range(0, kSkins));
    BotColorBlock& bot = Game::Pool().InstantiateBotColorBlock(skin, at);
    // GiveBackBots reads this to return the bot to the pool it came from.
    bot.playerType = skin;
    bot.Object().SetParent(&parent);
    return bot;
}

void TakeBots(std::vector<Ref<BotColorBlock>>& bots, int count, int winners, Vec3 at, SceneObject& parent,
              const std::function<void(BotColorBlock&, const std::string&, bool)>& setUp) {
    const std::vector<std::string>& names = Game::Config().playerNames;
    // The picks are indices into the names with no repeats, so no two bots of one call share a
    // name entry.
    const std::vector<int> picks = GameController::GetListUnduplicated(count, int(names.size()));
    for (int i = 0; i < int(picks.size()); ++i) {
        BotColorBlock& bot = TakeBot(at, parent);
        bots.emplace_back(bot);
        // With 3 winners, the bots at 0, 1 and 2 play to win and the rest do not.
        setUp(bot, names[std::size_t(picks[std::size_t(i)])], i < winners);
        bot.Object().SetLocalScale(kBotScale).SetActive(false);
    }
}

// The list is taken by value because the sequence waits between bots, and the caller may clear its
// own list meanwhile. A bot destroyed during a wait is skipped.
Sequence BringInBots(std::vector<Ref<BotColorBlock>> bots) {
    if (bots.empty()) co_return;
    co_await WaitUtils::Wait0p3Sec;
    for (const Ref<BotColorBlock>& bot : bots) {
        if (!bot) continue;
        SceneObject& object = bot->Object();
        object.SetPosition(object.Position() + Vec3{0, kBotLift, 0});
        object.SetEuler({0, float(Random::Range(0, 360)), 0});
        object.SetActive(true);
        co_await WaitUtils::Wait0p12Sec;
    }
}

void ShowBotNames(const std::vector<Ref<BotColorBlock>>& bots, bool shown) {
    for (const Ref<BotColorBlock>& bot : bots) {
        if (!bot) continue;
        if (shown) {
            bot->ShowName();
        } else {
            bot->HideName();
        }
    }
}

void StopBotsJumping(const std::vector<Ref<BotColorBlock>>& bots) {
    for (const Ref<BotColorBlock>& bot : bots) {
        if (bot && bot->botAction) bot->botAction->StopJumping();
    }
}

void SendDown(Block& tile) {
    Tween::Kill(tile.Object());
    // The fall covers 100 m in 0.1 s, and Drop runs only once it is over. The callback keeps a
    // plain reference to the tile, so whoever reuses the tile first must kill this tween, as
    // TakeTile, BringBack and GiveBackTiles do.
    tile.Tweens()
        .Move(tile.Object(), tile.Object().Position() - Vec3{0, kFallDepth, 0}, kFallSeconds)
        .OnComplete([&tile] { tile.Drop(); });
}

void BringBack(Block& tile) {
    // The fall is ended before the tile is placed; left running, it would pull the tile down again
    // and then call Drop.
    Tween::Kill(tile.Object());
    tile.StopSequences();
    tile.Object().SetPosition(tile.cachePosition).SetActive(true);
}

void FreePlayer(Player& player) {
    player.isDie = player.isCannotMove = false;
    player.playerMove->useJoystick = true;
    player.playerAnimator->SetWin(false);
    player.playerAnimator->SetIDle();
}

// FollowPlayer::Instance and the player's parts are used without a null test, so call this only
// once the camera and the player are set up.
void PreparePlayer(Player& player) {
    player.playerHealth->ShowHealthBar(false);
    player.playerHealth->ShowYouTxt(true);
    player.playerMove->useJoystick = true;
    FollowPlayer::Instance->ResetCam(Vec3{0, 0, 0});
    FollowPlayer::Instance->SetInfo();
    Game::Config().playerConfigCollection.SetPlayerConfig(GameType::ColorRun, player);
}

} // namespace ColorBlockRound
