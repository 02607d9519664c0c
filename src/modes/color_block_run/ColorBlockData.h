// The levels of both variants of Color Block Run, read from content/tables/color_drop.json and
// color_run.json. A level that breaks the limits of its round is refused on load, with its id and why.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Forward.h"

class ContentNode;

/// The kinds of tile; also the index of each tile's template in the pool.
enum class BlockType : std::uint8_t { Circle, Square, Sphere, Hexagon, Double };
/// The lane layouts of a Color Run track: the number of lanes less one.
enum class LandType : std::uint8_t { Land1, Land2, Land3, Land4 };

/// The cell codes of one column of a grid, or of one lane of a track, row by row along z.
struct ColumInfo {
    std::vector<int> colums;
};

/// A Color Drop level. Cell codes: -1 no tile, 2 to 4 safe in the first round, anything else ordinary.
struct ColorDropInfo {
    int LevelID = 0;
    /// Seconds of each round's countdown.
    int TimeRound = 0;
    /// Surviving the last round wins.
    int Round = 0;
    int TotalBot = 0;
    /// How many of the bots, the first ones made, play to win.
    int TotalBotWin = 0;
    /// Tiles made safe at random in each round.
    int TotalBlockFix = 0;
    BlockType blockType = BlockType::Square;
    std::vector<ColumInfo> columList;

    /// The tiles of the grid.
    int CountTiles() const;
};

/// A Color Run level. Cell codes: 1 to 4 safe for the whole game, anything else falls at every drop.
struct ColorBlockLevelInfo {
    int LevelID = 0;
    /// Seconds of each turn's countdown.
    int TimeTurn = 0;
    int LandNumber = 0;
    /// When the last turn ends without reaching the destination, the game is lost.
    int TurnNumber = 0;
    int TotalBot = 0;
    int TotalBotWin = 0;
    BlockType blockType = BlockType::Square;
    std::vector<ColumInfo> columList;
    std::vector<int> Land1, Land2, Land3, Land4;
};

// The rows of the designers' sheets that the level records were made from. The game reads none of them.
struct RawLevelColorDrop {
    int LevelID = 0, TimeRound = 0, Round = 0, TotalBot = 0, TotalBotWin = 0, TotalBlockFix = 0;
    ::BlockType BlockType = BlockType::Square;
    int Col1 = 0, Col2 = 0, Col3 = 0, Col4 = 0, Col5 = 0, Col6 = 0, Col7 = 0, Col8 = 0, Col9 = 0, Col10 = 0, Col11 = 0,
        Col12 = 0, Col13 = 0, Col14 = 0, Col15 = 0, Col16 = 0, Col17 = 0, Col18 = 0, Col19 = 0, Col20 = 0, Col21 = 0,
        Col22 = 0, Col23 = 0, Col24 = 0, Col25 = 0, Col26 = 0, Col27 = 0, Col28 = 0, Col29 = 0, Col30 = 0, Col31 = 0,
        Col32 = 0, Col33 = 0, Col34 = 0, Col35 = 0, Col36 = 0, Col37 = 0, Col38 = 0, Col39 = 0, Col40 = 0;
};
struct RawLevelColorDropData {
    std::vector<RawLevelColorDrop> rawLevelColorDrops;
};
struct RawLevelColorBlockRun {
    int LevelID = 0, LandCount = 0, TimeTurn = 0, TurnCount = 0;
    ::BlockType BlockType = BlockType::Square;
    int Land1 = 0, Land2 = 0, Land3 = 0, Land4 = 0, TotalBot = 0, TotalBotWin = 0;
};
struct RawLevelColorBlockRunData {
    std::vector<RawLevelColorBlockRun> rawLevelColorBlockRuns;
};

/// What a level needs of the game around it.
struct LevelLimits {
    int colors = 0;
    int names = 0;
    /// Of the Run track's start.
    int spawnPoints = 0;
};

class ColorDropData {
public:
    ColorDropData() = default;
    ColorDropData(const ContentNode& table, const LevelLimits& limits);

    /// A level drawn at random; null, with an error, when there is none.
    const ColorDropInfo* GetRandomLevel() const;

    RawLevelColorDropData data;
    std::vector<ColorDropInfo> colorDropLevelInfos;
};

class ColorBlockRunData {
public:
    ColorBlockRunData() = default;
    ColorBlockRunData(const ContentNode& table, const LevelLimits& limits);

    const ColorBlockLevelInfo* GetRandomLevel() const;
    /// The level at that index, kept within the list; null for an empty list.
    const ColorBlockLevelInfo* GetCurrentLevel(int level) const;

    std::vector<RawLevelColorBlockRunData> ColorBlockRunDataList;
    std::vector<ColorBlockLevelInfo> ColorBlockLevelInfos;
};
