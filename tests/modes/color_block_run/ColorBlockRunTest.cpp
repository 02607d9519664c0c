#include <set>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "framework/core/EventManager.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/hub/LosePanel.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "modes/color_block_run/Block.h"
#include "modes/color_block_run/BotColorBlock.h"
#include "modes/color_block_run/ColorBlockData.h"
#include "modes/color_block_run/ColorBlockRunMapControllerRefactor.h"
#include "modes/color_block_run/MapColorController.h"
#include "modes/color_block_run/ui/ColorBlockRunPanel.h"
#include "modes/color_block_run/ui/RandomMapColorPanel.h"
#include "support/PlayTest.h"

namespace {

using ColorBlockRun::Block;

/// The mode entered from its card; the first roulette of a run offers a Color Run level.
class ColorBlockRunGame : public PlayTest {
protected:
    ColorBlockRunPanel& Hud() { return *Game::Ui().colorBlockRunPanel; }
    void WaitForCountdown() {
        EXPECT_TRUE(Running().WaitUntil([this] { return Hud().isCountdownRunning; }, 15));
    }
};

TEST_F(ColorBlockRunGame, AWinPaysOnceAndLeadsHome) {
    Enter(GameType::ColorRun);
    ASSERT_TRUE(ColorBlockRunMapControllerRefactor::Instance);
    const int level = Game::Profile().ColorRunProfiler.Level;
    Do("autoplay win 240");
    // A second touch of the destination raises nothing more.
    EventManager::Instance().Raise(GameWinEvent{});
    EXPECT_EQ(Game::Profile().ColorRunProfiler.Level, level + 1);
    Do("until WinPanel.NoThankButton 10\ntap WinPanel.NoThankButton\nwait 3");
    EXPECT_EQ(State()["gold"].As<int>(), MapColorController::kWinGold);
    // Continuing opens the roulette, which now offers a Color Drop level.
    EXPECT_TRUE(Game::Ui().randomMapColorPanel->IsVisible());
    Do("wait 6");
    EXPECT_TRUE(MapColorController::Instance);
    GoHome();
    EXPECT_THAT(State()["scenes"].AsList<std::string>(), testing::ElementsAre("Hub"));
}

TEST_F(ColorBlockRunGame, ALossIsRetriedIntoANewGame) {
    Enter(GameType::ColorRun);
    Do("autoplay lose 120");
    Do("tap LosePanel.RetryButton");
    WaitForCountdown();
    EXPECT_FALSE(Game::Player().isDie);
    // The new grid holds each tile once, though many fell and came back before.
    std::set<const Block*> tiles;
    for (const Ref<Block>& tile : ColorBlockRunMapControllerRefactor::Instance->blockList) tiles.insert(tile.Get());
    EXPECT_EQ(tiles.size(), ColorBlockRunMapControllerRefactor::Instance->blockList.size());
    Do("autoplay win 240");
}

TEST(ColorDropRules, ARoundsSafeTilesAreNewAndDistinct) {
    const std::vector<int> previous{0, 3, 5};
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> picks = MapColorController::GetListBlockFixUnduplicated(3, 8, previous);
        ASSERT_EQ(picks.size(), 3u);
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 3u);
        for (const int pick : picks) EXPECT_THAT(previous, testing::Not(testing::Contains(pick)));
    }
    // Asked for more than there are, it gives what it can rather than never ending.
    EXPECT_EQ(MapColorController::GetListBlockFixUnduplicated(6, 8, previous).size(), 5u);
}

TEST_F(ColorBlockRunGame, GoingHomeInTheStartSequenceOrACountdownStopsTheClockAndFreesTheStick) {
    // Into the ready sign, and into the first countdown.
    for (const char* wait : {"wait 1.5", "wait 7"}) {
        Enter(GameType::ColorRun);
        Do(wait);
        GoHome();
        Do("wait 8");
        EXPECT_FALSE(Hud().isCountdownRunning) << wait;
        EXPECT_TRUE(Game::Player().playerMove->useJoystick) << wait;
        EXPECT_FALSE(Hud().IsVisible()) << wait;
    }
}

TEST_F(ColorBlockRunGame, TracksOfOneToFourLanesStartAboutTheMiddle) {
    Enter(GameType::ColorRun);
    ColorBlockRunMapControllerRefactor& round = *ColorBlockRunMapControllerRefactor::Instance;
    const std::pair<LandType, float> starts[] = {
        {LandType::Land1, 0}, {LandType::Land2, -2.5f}, {LandType::Land3, -5}, {LandType::Land4, -7}};
    for (const auto& [lanes, x] : starts) {
        round.landType = lanes;
        round.SetPositionBlockStart();
        const Vec3 start = round.posStartBlock->Position();
        EXPECT_NEAR(start.x, x, 1e-4f) << EnumName(lanes);
        EXPECT_NEAR(start.y, 4.6f, 1e-4f);
        EXPECT_NEAR(start.z, 5, 1e-4f);
    }
}

TEST_F(ColorBlockRunGame, RoundHexagonalAndDomeTilesHoldWhoeverStandsOnThemAsDrawn) {
    Enter(GameType::ColorRun);
    struct Case {
        BlockType type;
        /// Where the drawn edge lies along the diagonal, from the middle.
        float diagonalEdge;
    };
    // Each body stands on the tile's middle, or half a body beyond its drawn edge across the corner, where a
    // square tile would still hold it.
    for (const Case& c : {Case{BlockType::Circle, 2.1f}, Case{BlockType::Hexagon, 1.88f}, Case{BlockType::Sphere, 1.9f},
                          Case{BlockType::Square, 2.97f}}) {
        const Vec3 at{200, 50, 200};
        Block& tile = Game::Pool().InstantiateBlock(c.type, at);
        const auto drop = [&](float along) {
            SceneObject& body = SceneObject::Create("Stander");
            body.SetPosition(at + Vec3{along, 0.05f, along} / std::sqrt(2.0f));
            body.Add<CapsuleCollider>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
            body.Add<Rigidbody>().frozenRotation = kAllAxes;
            return Ref<SceneObject>(body);
        };
        const Ref<SceneObject> middle = drop(0), beyond = drop(c.diagonalEdge + 0.45f),
                               within = drop(c.diagonalEdge - 0.3f);
        Do("wait 1.5");
        EXPECT_NEAR(middle->Position().y, at.y, 0.05f) << EnumName(c.type);
        EXPECT_NEAR(within->Position().y, at.y, 0.35f) << EnumName(c.type) << " drops whoever is on it";
        EXPECT_LT(beyond->Position().y, at.y - 1) << EnumName(c.type) << " holds up whoever is beside it";
        for (const Ref<SceneObject>& body : {middle, beyond, within}) body->Destroy();
        Game::Pool().DestroyBlock(c.type, tile.Object());
    }
}

TEST_F(ColorBlockRunGame, PooledTilesComeBackFresh) {
    Enter(GameType::ColorRun);
    Block& tile = Game::Pool().InstantiateBlock(BlockType::Double, {});
    auto& split = dynamic_cast<ColorBlockRun::Doubleblock&>(tile);
    split.IsDrop = false;
    split.Object().SetTag("FixedBlock");
    split.leftBlockMesh->Object().SetActive(false);
    split.canDropRightPart = false;
    Game::Pool().DestroyBlock(BlockType::Double, split.Object());
    Block& again = Game::Pool().InstantiateBlock(BlockType::Double, {});
    again.SetInfo(BlockType::Double, 0);
    auto& fresh = dynamic_cast<ColorBlockRun::Doubleblock&>(again);
    EXPECT_TRUE(fresh.IsDrop);
    EXPECT_TRUE(fresh.Object().HasTag("Block"));
    EXPECT_TRUE(fresh.leftBlockMesh->Object().IsActiveSelf());
    EXPECT_TRUE(fresh.canDropLeftPart && fresh.canDropRightPart);
    // A safe split tile keeps the colour called on one half only.
    fresh.IsDrop = false;
    const Color called = Game::Config().colors[0];
    fresh.SetColor(called);
    EXPECT_NE(fresh.leftColor == called, fresh.rightColor == called);
    EXPECT_EQ(fresh.canDropLeftPart, fresh.leftColor != called);
    Game::Pool().DestroyBlock(BlockType::Double, fresh.Object());
}

/// The game on the first seed whose roulette deals the wanted level. The first roulette of a run offers a
/// Color Run level, the next a Color Drop level.
class ColorBlockLevel : public ColorBlockRunGame {
protected:
    static constexpr std::uint64_t kSeeds = 200;

    /// From the card to the level `id` of that variant, starting the game again on the next seed while
    /// the roulette deals another. False when no seed deals it.
    bool EnterLevel(BlockMode variant, int id) {
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            Quit();
            settings.seed = seed;
            Enter(GameType::ColorRun);
            if (variant == BlockMode::ColorDrop) {
                GoHome();
                Enter(GameType::ColorRun);
            }
            if (DealtLevel(variant) == id) return true;
        }
        return false;
    }

    static int DealtLevel(BlockMode variant) {
        if (variant == BlockMode::ColorRun) {
            const auto* round = ColorBlockRunMapControllerRefactor::Instance.Get();
            return round && round->levelData ? round->levelData->LevelID : 0;
        }
        const auto* round = MapColorController::Instance.Get();
        return round && round->levelData ? round->levelData->LevelID : 0;
    }
};

class ColorRunLevels : public ColorBlockLevel, public testing::WithParamInterface<int> {};

TEST_P(ColorRunLevels, EveryBotLeavesTheStartDeckWithinTenSecondsOfTheGo) {
    ASSERT_TRUE(EnterLevel(BlockMode::ColorRun, GetParam()));
    ASSERT_TRUE(Running().WaitUntil([this] { return Hud().goGo->IsActive(); }, 10));
    const ColorBlockRunMapControllerRefactor& round = *ColorBlockRunMapControllerRefactor::Instance;
    // The deck ends where the first row of tiles begins.
    const float deckEnd = round.posStartBlock->Position().z - round.zDelta / 2;
    const auto isOnTrack = [&](const Ref<BotColorBlock>& bot) {
        const Vec3 at = bot->Position();
        return bot->Object().IsActive() && at.z > deckEnd && at.y > round.posStartBlock->Position().y - 1;
    };
    ASSERT_FALSE(round.bots.empty());
    const bool allOff = Running().WaitUntil([&] { return std::ranges::all_of(round.bots, isOnTrack); }, 10);
    for (const Ref<BotColorBlock>& bot : round.bots) {
        EXPECT_TRUE(isOnTrack(bot)) << bot->botName << " at z " << bot->Position().z;
    }
    EXPECT_TRUE(allOff);
}

bool IsPosing(const BotColorBlock& bot) { return bot.botAction->animator->Animator().GetBool("win"); }

TEST_P(ColorRunLevels, ABotOnTheLastRowGoesOnToTheFinishAndPosesThereWhileTheRaceGoesOn) {
    ASSERT_TRUE(EnterLevel(BlockMode::ColorRun, GetParam()));
    ColorBlockRunMapControllerRefactor& round = *ColorBlockRunMapControllerRefactor::Instance;
    const ColorBlockLevelInfo& level = *round.levelData;
    const auto raceGoesOn = [&](const std::string& when) {
        EXPECT_FALSE(round.IsGameOver()) << when;
        EXPECT_FALSE(Game::Player().isCannotMove) << when;
        EXPECT_FALSE(Game::Ui().WinPanel->IsVisible()) << when;
    };

    // The player stands on the start deck while the bots race; one that finishes first poses there.
    const auto active = [](const Ref<BotColorBlock>& bot) { return bot->Object().IsActive(); };
    const auto posing = [&](const Ref<BotColorBlock>& bot) { return active(bot) && IsPosing(*bot); };
    const bool finished = Running().WaitUntil(
        [&] { return std::ranges::any_of(round.bots, posing) || std::ranges::none_of(round.bots, active); },
        float(level.TurnNumber * (level.TimeTurn + 2)));
    ASSERT_TRUE(finished) << "the bots neither finished nor fell";
    if (std::ranges::any_of(round.bots, posing)) raceGoesOn("after a bot finished the race");

    // Every spot where a bot can rest on a last-row tile with no tile ahead of it: 1 to 2 m from the tile's
    // middle, and not short of it. From each, its next look ahead takes it over the line.
    Hud().isCountdownRunning = false;
    Do("wait 5.5");
    ASSERT_FALSE(round.bots.empty());
    BotColorBlock& bot = *round.bots.front();
    for (const Ref<BotColorBlock>& other : round.bots) other->Object().SetActive(other.Get() == &bot);
    // Fresh, and as small as the round makes it.
    bot.SetInfoColorBlockRun(bot.botName, bot.playerType, false);
    bot.Object().SetLocalScale(Vec3{0.8f});
    // As in a countdown, whose every tick announces a second or more.
    bot.cooldownRemain = 1;
    bot.nextJumpTime = 1e9f;
    float lastRow = -1e9f;
    for (const Ref<Block>& tile : round.blockList) lastRow = std::max(lastRow, tile->Position().z);
    int spots = 0;
    for (const Ref<Block>& tile : round.blockList) {
        if (tile->IsDrop || tile->Position().z < lastRow - 0.1f) continue;
        const Vec3 middle = tile->GetCenter();
        for (const float reach : {1.0f, 1.5f, 2.0f}) {
            for (int degrees = 0; degrees <= 180; degrees += 15) {
                const float angle = glm::radians(float(degrees));
                bot.botAction->StopMovement();
                bot.botAction->SetWin(false);
                bot.SetPosition(middle + kUp * 0.05f);
                Do("wait 0.1");
                bot.SetPosition(middle + Vec3{reach * std::cos(angle), 0.05f, reach * std::sin(angle)});
                // Where it already stands over the line, it poses at once.
                bool posed = Running().WaitUntil([&] { return IsPosing(bot); }, 0.4f);
                // Past the edge of a hexagonal tile, where nobody can stand.
                if (bot.Position().y < middle.y - 0.5f) continue;
                if (!posed) {
                    bot.canMove = true;
                    bot.FindNearestTargetColorBlockRun();
                    posed = Running().WaitUntil([&] { return IsPosing(bot); }, 2);
                }
                EXPECT_TRUE(posed) << "level " << level.LevelID << ", " << reach << " m from the middle of "
                                   << tile->Object().Name() << " at " << degrees << " degrees";
                EXPECT_GT(bot.Position().y, middle.y - 0.5f);
                ++spots;
            }
        }
    }
    EXPECT_GT(spots, 0);
    raceGoesOn("after the last bot finished");

    // Standing on an end point before the first tick, it stays there rather than arriving for ever.
    bot.cooldownRemain = 0;
    const Vec3 end = round.pointPathEnd.front()->Position();
    bot.SetPosition(end);
    bot.canMove = true;
    bot.FindNearestTargetColorBlockRun();
    EXPECT_LT(Distance(bot.Position(), end), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ColorRunLevels, testing::Range(1, 9));

/// A variant and the id of one of its levels.
class ColorBlockWins : public ColorBlockLevel, public testing::WithParamInterface<std::tuple<BlockMode, int>> {};

TEST_P(ColorBlockWins, ThePilotWins) {
    const auto [variant, id] = GetParam();
    ASSERT_TRUE(EnterLevel(variant, id));
    Do("autoplay win 300");
    EXPECT_EQ(DealtLevel(variant), id);
    EXPECT_FALSE(Game::Player().isDie);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelOfBothVariants, ColorBlockWins,
                         testing::Combine(testing::Values(BlockMode::ColorRun, BlockMode::ColorDrop),
                                          testing::Range(1, 9)));

struct BadLevel {
    const char* json;
    const char* reason;
};

/// Each level, on a small grid, must be refused by the table of `Data` with its reason.
template <typename Data>
void ExpectRefused(std::span<const BadLevel> levels, const char* file, const LevelLimits& limits) {
    for (const BadLevel& bad : levels) {
        const std::string table = std::string("[") + bad.json + R"("columList": [[0, 0, 0], [0, 0, 0]]}])";
        try {
            Data data(ContentNode::Parse(table, file), limits);
            ADD_FAILURE() << bad.reason;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(bad.reason));
        }
    }
}

TEST(ColorBlockLevels, BadLevelsAreRefusedWithTheirIdAndWhy) {
    const LevelLimits limits{.colors = 8, .names = 5, .spawnPoints = 8};
    const char* grid = R"("columList": [[0, 0, 0], [0, 0, 0]])";
    const BadLevel drops[] = {
        {R"({"LevelID": 3, "TimeRound": 0, "Round": 2, "TotalBot": 1, "TotalBotWin": 0, "TotalBlockFix": 2, "blockType": "Square", )",
         "level 3 needs a time above 0"},
        {R"({"LevelID": 4, "TimeRound": 5, "Round": 2, "TotalBot": 1, "TotalBotWin": 0, "TotalBlockFix": 4, "blockType": "Square", )",
         "level 4 has 4 safe tiles"},
        {R"({"LevelID": 5, "TimeRound": 5, "Round": 2, "TotalBot": 6, "TotalBotWin": 0, "TotalBlockFix": 2, "blockType": "Square", )",
         "level 5 has 6 bots but only 5 names"},
    };
    ExpectRefused<ColorDropData>(drops, "color_drop.json", limits);
    const BadLevel runs[] = {
        {R"({"LevelID": 9, "TimeTurn": 8, "LandNumber": 2, "TurnNumber": 3, "TotalBot": 9, "TotalBotWin": 0, "blockType": "Square", )",
         "level 9 has 9 bots but only 8 places to start"},
        // A bot sets off again 5 s into a turn, and its hop must be over before the tiles drop.
        {R"({"LevelID": 10, "TimeTurn": 7, "LandNumber": 2, "TurnNumber": 3, "TotalBot": 2, "TotalBotWin": 0, "blockType": "Square", )",
         "level 10 has turns of 7 s, too short"},
    };
    ExpectRefused<ColorBlockRunData>(runs, "color_run.json", {.colors = 8, .names = 20, .spawnPoints = 8});
    EXPECT_THROW(ColorDropData(ContentNode::Parse(std::string("[") + drops[1].json + grid + "}]", "x"),
                               {.colors = 1, .names = 5, .spawnPoints = 8}),
                 ContentError);
}

TEST(ColorBlockLevels, TheCurrentLevelStaysWithinTheTable) {
    ColorBlockRunData data;
    EXPECT_EQ(data.GetCurrentLevel(0), nullptr);
    for (int id = 1; id <= 5; ++id) data.ColorBlockLevelInfos.push_back({.LevelID = id});
    EXPECT_EQ(data.GetCurrentLevel(99)->LevelID, 5);
    EXPECT_EQ(data.GetCurrentLevel(-3)->LevelID, 1);
}

} // namespace
