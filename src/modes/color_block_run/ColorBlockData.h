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

    std::vector<ColorDropInfo> colorDropLevelInfos;
};

class ColorBlockRunData {
public:
    ColorBlockRunData() = default;
    ColorBlockRunData(const ContentNode& table, const LevelLimits& limits);

    const ColorBlockLevelInfo* GetRandomLevel() const;
    /// The level at that index, kept within the list; null for an empty list.
    const ColorBlockLevelInfo* GetCurrentLevel(int level) const;

    std::vector<ColorBlockLevelInfo> ColorBlockLevelInfos;
};

/// Turns its object to face the way that the view does, as a name tag must.
class RotateForwardCamera final : public Component {
public:
    Ref<SceneObject> main;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};
