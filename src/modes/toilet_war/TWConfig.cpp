#include "modes/toilet_war/TWConfig.h"

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "game/manager/Game.h"

namespace {

/// An ally's hit points come by the level, from the list that `ReadHpByLevel` reads.
TWFighterTuning ReadFighter(const ContentNode& row, bool byLevel = false) {
    return {.maxHp = byLevel ? 1 : row["maxHp"].Within(1, 1000),
            .rangeAtk = row["rangeAtk"].Within(0.1f, 50.0f),
            .rangeMove = row["rangeMove"].Within(0.1f, 100.0f),
            .speed = row["speed"].Within(0.1f, 30.0f)};
}

/// A camera-man has no sight beyond his reach: he fires at what comes within `rangeAtk`.
TWFighterTuning ReadCameraMan(const ContentNode& row) {
    return {.maxHp = row["maxHp"].Within(1, 1000),
            .rangeAtk = row["rangeAtk"].Within(0.1f, 50.0f),
            .speed = row["speed"].Within(0.1f, 30.0f)};
}

/// One number a level, at least one.
std::vector<int> ReadHpByLevel(const ContentNode& list) {
    std::vector<int> hp;
    for (const ContentNode& level : list.Items()) hp.push_back(level.Within(1, 1000));
    if (hp.empty()) list.Fail("needs the hit points of level 1 at least");
    return hp;
}

} // namespace

TWConfig::TWConfig(const ContentNode& table)
    : listIndexScene(table["listIndexScene"].AsList<std::string>()),
      listNamesFakePlayer(table["listNamesFakePlayer"].AsList<std::string>()),
      meleeBoss(ReadFighter(table["meleeBoss"])), fireBallBoss(ReadFighter(table["fireBallBoss"])),
      bot(ReadFighter(table["bot"], true)), cameraMan(ReadCameraMan(table["cameraMan"])),
      fireBallSpeed(table["fireBallSpeed"].Within(0.1f, 50.0f)),
      missileSpeed(table["missileSpeed"].Within(0.1f, 100.0f)), botMaxHpByLevel(ReadHpByLevel(table["bot"]["maxHp"])) {
    bot.maxHp = botMaxHpByLevel.front();
}

int TWConfig::BotMaxHp(int level) const {
    const std::size_t index = std::size_t(std::clamp(level, 1, int(botMaxHpByLevel.size())) - 1);
    return botMaxHpByLevel[index];
}

std::string TWConfig::GetSceneByLevel() const {
    if (listIndexScene.empty()) {
        Log::Error("listIndexScene is null or empty!");
        return {};
    }
    const int count = int(listIndexScene.size());
    // A stored level below 1 counts as 1.
    const int level = std::max(Game::Profile().ToiletWarProfile.currentLevel, 1);
    return listIndexScene[std::size_t((level - 1) % count)];
}
