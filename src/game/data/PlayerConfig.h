#pragma once

#include <map>

#include "engine/base/Content.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"

namespace skyvault {

/// How the player moves and what they can take in one mode. Metres and seconds.
struct PlayerConfig {
    float maxHp = 1;
    float hp = 1;
    float speed = 0;
    /// The height of a jump.
    float jumpForce = 0;
    float climbSpeed = 0;
    float flySpeed = 0;
    /// The highest stair that needs no jump, and how far each frame lifts the player onto it.
    float stepHeight = 0;
    float stepSmooth = 0;
    int damage = 0;
    /// The world's, while the mode runs; negative.
    float gravity = -9.81f;
};

} // namespace skyvault
using skyvault::PlayerConfig;

class PlayerConfigCollection {
public:
    explicit PlayerConfigCollection(const ContentNode& table);

    /// Gives the player a copy of the mode's tuning and sets the world's gravity; without an entry, nothing.
    void SetPlayerConfig(GameType gameType, Player& player) const;
    PlayerConfig GetPlayerConfig(GameType gameType) const { return playerConfigsMode.at(gameType); }
    std::map<GameType, PlayerConfig> GetCopyPlayerConfigs() const { return playerConfigsMode; }

private:
    std::map<GameType, PlayerConfig> playerConfigsMode;
};
