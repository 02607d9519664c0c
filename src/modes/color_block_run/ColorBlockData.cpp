/*
 * Turns the two level tables into records, refusing a bad row while the table loads, and then
 * hands out levels. Each constructor passes its rows through ReadDrop or ReadRun, which fill a
 * record, run the shared CheckCommon and then the checks of their own variant. Refuse does not
 * return, so a record that reaches the list has passed them all. The levels handed out are
 * pointers into those lists, so the lists must outlive them and not grow afterwards.
 */
#include "modes/color_block_run/ColorBlockData.h"

#include <fmt/format.h>

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/manager/GameManager.h"
#include "modes/color_block_run/BotColorBlock.h"

namespace {

constexpr int kNoTile = -1;
constexpr int kMostLanes = 4;
/// A Run bot sets off again BLOCK_LIFETIME into a turn: its longest hop must be over before the drop.
constexpr float kShortestRunTurn =
    BotColorBlock::BLOCK_LIFETIME + BotColorBlock::kReachAhead / BotColorBlock::kRunSpeed;

/// The level's id, in the message of a refusal.
[[noreturn]] void Refuse(const ContentNode& row, int id, std::string_view reason) {
    row.Fail(fmt::format("level {} {}", id, reason));
}

std::vector<ColumInfo> ReadColumns(const ContentNode& row, int id) {
    std::vector<ColumInfo> columns;
    for (const ContentNode& column : row["columList"].Items()) columns.push_back({column.AsList<int>()});
    if (columns.empty()) Refuse(row, id, "has no tiles");
    return columns;
}

// The rules both variants share. No bots at all is allowed, and then botsToWin must be 0 too. The
// number of names caps the bots because TakeBots gives each bot a name of its own.
void CheckCommon(const ContentNode& row, int id, int time, int bots, int botsToWin, const LevelLimits& limits) {
    if (time <= 0) Refuse(row, id, "needs a time above 0");
    if (bots < 0) Refuse(row, id, "cannot have fewer than no bots");
    if (bots > limits.names) Refuse(row, id, fmt::format("has {} bots but only {} names", bots, limits.names));
    if (botsToWin < 0 || botsToWin > bots) Refuse(row, id, "has more bots playing to win than bots");
    // RandomColorBut draws until it gets another colour, so with a single colour it would never
    // end.
    if (limits.colors < 2) Refuse(row, id, "needs at least two colors");
}

ColorDropInfo ReadDrop(const ContentNode& row, const LevelLimits& limits) {
    ColorDropInfo level;
    level.LevelID = row["LevelID"].As<int>();
    level.TimeRound = row["TimeRound"].As<int>();
    level.Round = row["Round"].As<int>();
    level.TotalBot = row["TotalBot"].As<int>();
    level.TotalBotWin = row["TotalBotWin"].As<int>();
    level.TotalBlockFix = row["TotalBlockFix"].As<int>();
    level.blockType = row["blockType"].As<BlockType>();
    level.columList = ReadColumns(row, level.LevelID);
    const int id = level.LevelID;
    CheckCommon(row, id, level.TimeRound, level.TotalBot, level.TotalBotWin, limits);
    if (level.Round < 1) Refuse(row, id, "needs at least one round");
    // With 9 tiles the most allowed is 4 safe ones, as 2 * 4 fits in 9. With 5 safe, only 4 others
    // would be left to draw the next 5 from.
    const int tiles = level.CountTiles();
    // From the second round on, the safe tiles are drawn from those that were not safe in the round before.
    if (level.TotalBlockFix < 1 || 2 * level.TotalBlockFix > tiles) {
        Refuse(row, id,
               fmt::format("has {} safe tiles a round, but {} tiles allow 1 to {}", level.TotalBlockFix, tiles,
                           tiles / 2));
    }
    // The one added is the player, so 9 bots need at least 10 tiles.
    if (level.TotalBot + 1 > tiles) Refuse(row, id, "has fewer tiles than racers");
    return level;
}

ColorBlockLevelInfo ReadRun(const ContentNode& row, const LevelLimits& limits) {
    ColorBlockLevelInfo level;
    level.LevelID = row["LevelID"].As<int>();
    level.TimeTurn = row["TimeTurn"].As<int>();
    level.LandNumber = row["LandNumber"].As<int>();
    level.TurnNumber = row["TurnNumber"].As<int>();
    level.TotalBot = row["TotalBot"].As<int>();
    level.TotalBotWin = row["TotalBotWin"].As<int>();
    level.blockType = row["blockType"].As<BlockType>();
    level.columList = ReadColumns(row, level.LevelID);
    const int id = level.LevelID;
    CheckCommon(row, id, level.TimeTurn, level.TotalBot, level.TotalBotWin, limits);
    if (level.TurnNumber < 1) Refuse(row, id, "needs at least one turn");
    // The limit is 5 + 15 / 7, about 7.14 s: a turn of 7 s is refused and one of 8 s passes. The
    // message rounds the limit up, because turns are whole seconds.
    if (float(level.TimeTurn) < kShortestRunTurn) {
        Refuse(row, id,
               fmt::format("has turns of {} s, too short for the bots' last hop of a turn, which needs {} s",
                           level.TimeTurn, int(std::ceil(kShortestRunTurn))));
    }
    if (level.LandNumber < 1 || level.LandNumber > kMostLanes) Refuse(row, id, "needs 1 to 4 lanes");
    // Each entry of columList is one lane, so the two numbers have to agree.
    if (int(level.columList.size()) != level.LandNumber) Refuse(row, id, "has not one list of tiles a lane");
    if (level.TotalBot > limits.spawnPoints) {
        Refuse(row, id, fmt::format("has {} bots but only {} places to start", level.TotalBot, limits.spawnPoints));
    }
    // A split tile that falls shows two colours, neither of them the one called.
    if (level.blockType == BlockType::Double && limits.colors < 3)
        Refuse(row, id, "needs three colors for split tiles");
    // Land1 to Land4 of the record stay empty here; the tiles are in columList.
    return level;
}

// Shared by both variants. The pointer returned is to an element of `levels`, not to a copy.
template <class Level> const Level* Draw(const std::vector<Level>& levels) {
    if (levels.empty()) {
        Log::Error("No level data available!");
        return nullptr;
    }
    return &levels[std::size_t(Random::Range(0, int(levels.size())))];
}

} // namespace

// Counts the cells that hold a tile whatever their code, so a column of -1, 2, 0 counts 2.
// ReadDrop relies on this for its limits on safe tiles and racers, so it must be called after
// columList is filled.
int ColorDropInfo::CountTiles() const {
    int tiles = 0;
    for (const ColumInfo& column : columList)
        tiles += int(std::ranges::count_if(column.colums, [](int code) { return code != kNoTile; }));
    return tiles;
}

ColorDropData::ColorDropData(const ContentNode& table, const LevelLimits& limits) {
    for (const ContentNode& row : table.Items()) colorDropLevelInfos.push_back(ReadDrop(row, limits));
}

const ColorDropInfo* ColorDropData::GetRandomLevel() const { return Draw(colorDropLevelInfos); }

ColorBlockRunData::ColorBlockRunData(const ContentNode& table, const LevelLimits& limits) {
    for (const ContentNode& row : table.Items()) ColorBlockLevelInfos.push_back(ReadRun(row, limits));
}

const ColorBlockLevelInfo* ColorBlockRunData::GetRandomLevel() const { return Draw(ColorBlockLevelInfos); }

const ColorBlockLevelInfo* ColorBlockRunData::GetCurrentLevel(int level) const {
    // This test must come before the clamp, whose upper bound would be -1 for an empty list, below
    // its lower one.
    if (ColorBlockLevelInfos.empty()) return nullptr;
    // With 3 levels, an index of -1 gives the first and 7 gives the last.
    return &ColorBlockLevelInfos[std::size_t(std::clamp(level, 0, int(ColorBlockLevelInfos.size()) - 1))];
}

// Draws once and then returns the same level until cachedRandomLevel is cleared. If the data is
// not loaded or has no levels the result is null and nothing is cached, so the next call tries
// again.
const ColorBlockLevelInfo* GameManager::GetRandomLevel() {
    if (!cachedRandomLevel && ColorBlockRunData) cachedRandomLevel = ColorBlockRunData->GetRandomLevel();
    return cachedRandomLevel;
}

// Works as GetRandomLevel does, with a cache of its own, so the two variants keep their drawn
// levels apart.
const ColorDropInfo* GameManager::GetRandomDropLevel() {
    if (!cacheColorDrop && ColorDropData) cacheColorDrop = ColorDropData->GetRandomLevel();
    return cacheColorDrop;
}
