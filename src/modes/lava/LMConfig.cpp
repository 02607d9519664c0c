/*
 * Reads the lava table into the map list, the bots' tuning and the counts, each number held to a
 * range, and turns map numbers into scene names and pictures.
 */
#include "modes/lava/LMConfig.h"

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "modes/lava/scenes/MapKit.h"

namespace LavaMode {

LMConfig::LMConfig(const ContentNode& table)
    : _totalEnemy(table["totalEnemy"].Within(0, 40)), _voteBots(table["voteBots"].Within(0, 100)) {
    for (const ContentNode& row : table["maps"].Items()) _listMap.push_back({nullptr, row["name"].As<std::string>()});
    // Picture relies on this length: it indexes the list by map number with no check of its own.
    if (_listMap.size() != std::size_t(kMapCount)) {
        table["maps"].Fail(fmt::format("there must be {} maps", kMapCount));
    }
    const ContentNode info = table["enemyInfo"];
    _enemyInfo = {.HP = info["HP"].Within(1, 10000),
                  .MovementSpeed = info["MovementSpeed"].Within(0.1f, 20.0f),
                  .JumpForce = info["JumpForce"].Within(0.1f, 10.0f),
                  .ClimbSpeed = info["ClimbSpeed"].Within(0.1f, 20.0f)};
}

int LMConfig::MapNumber(int number) { return number >= 1 && number <= kMapCount ? number : 1; }

std::string LMConfig::SceneName(int number) { return fmt::format("LM_Map_{}", MapNumber(number)); }

const TexturePtr& LMConfig::Picture(int number) {
    // Numbers start at 1 and the list at 0: map 3 is entry 2, while 0 and 9 both give entry 0.
    Map& map = _listMap[std::size_t(MapNumber(number) - 1)];
    if (!map.Avt) map.Avt = MapPicture(MapNumber(number));
    return map.Avt;
}

} // namespace LavaMode
