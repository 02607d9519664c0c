/*
 * Loads the shared tables when constructed: player tuning, lighting, block colours and bot names.
 * Colours and their names are pushed in pairs, so one index serves both lists.
 */
#include "game/data/GameConfig.h"

#include "engine/base/Random.h"

namespace {
constexpr std::size_t kFewestColors = 6;
}

GameConfig::GameConfig()
    : playerConfigCollection(ContentNode::Load("tables/player.json")),
      lightingDataCollection(ContentNode::Load("tables/lighting.json")) {
    const ContentNode palette = ContentNode::Load("tables/colors.json");
    for (const ContentNode& row : palette.Items()) {
        colors.push_back(row["color"].As<Color>());
        colorNames.push_back(row["name"].As<std::string>());
    }
    if (colors.size() < kFewestColors) palette.Fail("needs at least six colors");

    const ContentNode names = ContentNode::Load("tables/names.json");
    playerNames = names.AsList<std::string>();
    if (playerNames.empty()) names.Fail("needs at least one name");
}

const std::string& GameConfig::GetRandomPlayerName() const {
    // The constructor refuses an empty list, which keeps the upper bound from becoming -1. Five
    // names give the bounds 0 and 4.
    return playerNames[Random::Range(0, int(playerNames.size()) - 1)];
}
