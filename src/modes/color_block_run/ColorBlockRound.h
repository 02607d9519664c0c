// What the two variants of Color Block Run share: the palette and bot names, the grid laid from a level, the
// tiles and bots taken from the pool and given back, the bots' entrance and name tags, and the HUD's colour
// and turn. Each round owns its grid and bots from the pool until it clears them, and clears them again
// when its scene goes; clearing twice does no harm.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sequence.h"
#include "game/Forward.h"
#include "modes/color_block_run/BotColorBlock.h"
#include "modes/color_block_run/ColorBlockData.h"

namespace ColorBlockRun {
class Block;
}
class ColorBlockRunPanel;

namespace ColorBlockRound {

ColorBlockRunPanel& Hud();
const std::vector<Color>& Colors();
/// A palette index, drawn.
int RandomColor();
/// A palette index other than `called`.
int RandomColorBut(int called);
/// Names the colour called on the HUD, and tints its bar.
void ShowColour(int colorIndex);

/// A tile of that kind from its pool, placed and shown under `parent`, as fresh as a new one.
ColorBlockRun::Block& TakeTile(BlockType type, Vec3 position, SceneObject& parent, int code);
/// Lays the level's columns from `start`, a column every `xDelta` along x and a row every `zDelta` along z,
/// through `spawn(position, code)`, and names each tile that adds to `tiles` after its cell.
void LayGrid(const std::vector<ColumInfo>& columns, Vec3 start, float xDelta, float zDelta,
             std::vector<Ref<ColorBlockRun::Block>>& tiles, const std::function<void(Vec3, int)>& spawn);
/// Every tile back to its pool once, whether shown or not; the list ends empty.
void GiveBackTiles(std::vector<Ref<ColorBlockRun::Block>>& tiles);
/// The bots still in play back to their pools; those hidden after a fall stay out. The list ends empty.
void GiveBackBots(std::vector<Ref<BotColorBlock>>& bots);

/// A bot of a random look from the pool at `at`, hidden, under `parent`, named with `names`.
BotColorBlock& TakeBot(Vec3 at, SceneObject& parent);
/// Adds `count` bots to `bots`, each under another of the players' names, hidden and a little smaller than the
/// player; the first `winners` of them play to win. `setUp(bot, name, canWin)` readies each for its variant.
void TakeBots(std::vector<Ref<BotColorBlock>>& bots, int count, int winners, Vec3 at, SceneObject& parent,
              const std::function<void(BotColorBlock&, const std::string&, bool)>& setUp);

/// Lifts each bot a little above where it stands, turns it at random and shows it, one after another.
Sequence BringInBots(std::vector<Ref<BotColorBlock>> bots);
/// Shows or hides the name over each bot still there.
void ShowBotNames(const std::vector<Ref<BotColorBlock>>& bots, bool shown);
/// Ends the jump of each bot still there, before its tiles move.
void StopBotsJumping(const std::vector<Ref<BotColorBlock>>& bots);

/// Sends the tile 100 m down, and hides it a moment later.
void SendDown(ColorBlockRun::Block& tile);
/// Brings a tile that fell back to where it was placed.
void BringBack(ColorBlockRun::Block& tile);

/// The player, alive and free again, standing idle with the stick on.
void FreePlayer(Player& player);
/// The player for a new game: no health bar, its marker shown, the stick on, the camera behind it.
void PreparePlayer(Player& player);

} // namespace ColorBlockRound
