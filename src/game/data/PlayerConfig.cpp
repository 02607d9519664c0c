/*
 * Reads and range-checks the movement and health tuning of each mode, then hands a mode's tuning
 * to the player on request. Applying it also changes the physics world's gravity, which is shared
 * by everything in it and stays until it is set again.
 */
#include "game/data/PlayerConfig.h"

#include "game/player/Player.h"

PlayerConfigCollection::PlayerConfigCollection(const ContentNode& table) {
    for (const GameType mode : EnumValues<GameType>()) {
        const ContentNode row = table[EnumName(mode)];
        // maxHp is read first because it is the upper bound for hp: with a maxHp of 100, hp may be
        // 1 to 100.
        const float maxHp = row["maxHp"].Within(1.0f, 10000.0f);
        playerConfigsMode[mode] = {.maxHp = maxHp,
                                   .hp = row["hp"].Within(1.0f, maxHp),
                                   .speed = row["speed"].Within(0.1f, 50.0f),
                                   .jumpForce = row["jumpForce"].Within(0.0f, 50.0f),
                                   .climbSpeed = row["climbSpeed"].Within(0.1f, 50.0f),
                                   .flySpeed = row["flySpeed"].Within(0.1f, 50.0f),
                                   .stepHeight = row["stepHeight"].Within(0.0f, 2.0f),
                                   .stepSmooth = row["stepSmooth"].Within(0.0f, 1.0f),
                                   .damage = row["damage"].Within(0, 10000),
                                   .gravity = row["gravity"].Within(-100.0f, -0.1f)};
    }
}

void PlayerConfigCollection::SetPlayerConfig(GameType gameType, Player& player) const {
    const auto config = playerConfigsMode.find(gameType);
    if (config == playerConfigsMode.end()) return;
    player.playerConfig = config->second;
    // The table admits only negative gravity, so scaling the up vector by it gives a downward
    // pull.
    Physics::SetGravity(kUp * config->second.gravity);
}
