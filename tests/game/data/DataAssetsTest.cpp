/*
 * Checks the data that a spawned GameManager carries: tuning and light by mode, the name and
 * colour lists, and the country flags. The fixture spawns the manager before each test, and the
 * tests read it through its static Instance.
 */
#include <set>

#include "engine/base/EnumNames.h"
#include "game/data/FlagDataCollection.h"
#include "game/data/GameConfig.h"
#include "game/manager/GameManager.h"
#include "support/EngineTest.h"

namespace {

struct DataAssets : EngineTest {
    DataAssets() { Spawn<GameManager>(); }
    static GameManager& game() { return *GameManager::Instance; }
};

} // namespace

TEST_F(DataAssets, EveryModeHasTuningAndLightAndTheListsAreFull) {
    const GameConfig& config = *game().GameConfig;
    for (const GameType mode : EnumValues<GameType>()) {
        EXPECT_TRUE(config.lightingDataCollection.lightingData.contains(mode)) << EnumName(mode);
        // None needs light like the other modes, but no tuning.
        if (mode != GameType::None) {
            const auto tuning = config.playerConfigCollection.GetCopyPlayerConfigs();
            // A missing mode has to end the test here, because at() below would throw.
            ASSERT_TRUE(tuning.contains(mode)) << EnumName(mode);
            EXPECT_GT(tuning.at(mode).speed, 0) << EnumName(mode);
            EXPECT_LT(tuning.at(mode).gravity, 0) << EnumName(mode);
        }
    }
    const std::set<std::string> names(config.playerNames.begin(), config.playerNames.end());
    EXPECT_GE(names.size(), 150u);
    // A set drops duplicates, so equal sizes mean that no name is repeated: 150 names with one
    // pair alike would leave 149.
    EXPECT_EQ(names.size(), config.playerNames.size());
    EXPECT_EQ(game().rawNameAI.nameAiCollections.size(), config.playerNames.size());

    ASSERT_EQ(config.colors.size(), config.colorNames.size());
    EXPECT_GE(config.colors.size(), 6u);
    EXPECT_EQ(std::set(config.colorNames.begin(), config.colorNames.end()).size(), config.colorNames.size());
}

TEST_F(DataAssets, EachOfTheCountriesHasItsOwnFlagAndAStrangerGetsTheWhiteOne) {
    const FlagDataCollection& flags = *game().FlagDataCollection;
    EXPECT_EQ(flags.rawFlagData.rawFlags.size(), 191u);
    std::set<std::string> names;
    for (const RawFlag& flag : flags.rawFlagData.rawFlags) {
        EXPECT_TRUE(flag.Flag) << flag.FlagName;
        // A lookup that fell back to the white flag would show here as a name without its own
        // flag.
        EXPECT_NE(flags.GetCountryFlag(flag.FlagName), flags.whiteFlag) << flag.FlagName;
        names.insert(flag.FlagName);
    }
    EXPECT_EQ(names.size(), 191u);
    EXPECT_EQ(flags.GetCountryFlag("Atlantis"), flags.whiteFlag);
}
