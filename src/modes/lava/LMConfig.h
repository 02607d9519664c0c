// The tuning of the lava mode, read from content/tables/lava.json and checked on load. Lengths are
// metres, speeds metres a second.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

class ContentNode;

namespace LavaMode {

/// The eight maps, in map-number order: map number = value + 1.
enum class MapType : int { RopeBridge, PirateShip, ObbyTree, SandCastle, ObbyMountain, Aquarium, SnowLand, Space };

/// A map as the vote shows it.
struct Map {
    /// Its picture, drawn from the map itself when first asked for.
    TexturePtr Avt;
    std::string Name;
};

/// What every racing bot starts a round with.
struct EnemyInfo {
    int HP = 100;
    float MovementSpeed = 4;
    /// The height of a hop.
    float JumpForce = 1;
    float ClimbSpeed = 3;
};

class LMConfig {
public:
    explicit LMConfig(const ContentNode& table);

    std::vector<Map>& ListMap() { return _listMap; }
    const EnemyInfo& GetEnemyInfo() const { return _enemyInfo; }
    int TotalEnemy() const { return _totalEnemy; }
    /// The bots' votes that each map vote deals out.
    int VoteBots() const { return _voteBots; }
    /// The picture of map `number` (1 to 8), drawn on first use.
    const TexturePtr& Picture(int number);

    /// The scene of a map number; one outside 1 to 8 counts as 1.
    static std::string SceneName(int number);
    /// The map number in 1 to 8: one outside counts as 1.
    static int MapNumber(int number);
    static constexpr int kMapCount = 8;

private:
    std::vector<Map> _listMap;
    EnemyInfo _enemyInfo;
    int _totalEnemy = 10;
    int _voteBots = 9;
};

} // namespace LavaMode
