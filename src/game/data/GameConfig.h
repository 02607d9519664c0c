#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/LightingDataCollection.h"
#include "game/data/PlayerConfig.h"

/// The tuning that the whole game shares, read from content/tables.
class GameConfig {
public:
    GameConfig();

    /// A name for a bot. The last of the list is never drawn.
    const std::string& GetRandomPlayerName() const;
    /// Takes over the remote configuration, of which no rule uses anything yet.
    void GetRemoteConfig() { IsIos = false; }

    PlayerConfigCollection playerConfigCollection;
    LightingDataCollection lightingDataCollection;
    /// The colours of Color Block Run, and at the same index their names.
    std::vector<Color> colors;
    std::vector<std::string> colorNames;
    std::vector<std::string> playerNames;
    bool IsIos = false;

    // Set by their modes.
    std::shared_ptr<LavaMode::LMConfig> LMConfig;
    std::shared_ptr<TWConfig> twConfig;
};
