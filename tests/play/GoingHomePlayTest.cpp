// The way home, tried from every mode at the moments a player would take it, whatever the ads do; and what
// the home screen keeps running after many visits.
#include <random>
#include <set>

#include "engine/ui/Ui.h"
#include "game/data/GameEnums.h"
#include "support/PlayTest.h"

namespace {

using testing::Contains;

constexpr GameType kModes[] = {GameType::Skyvault,  GameType::LavaMode, GameType::Ironward,    GameType::CraftHaven,
                               GameType::ToiletWar, GameType::ColorRun, GameType::HideAndSeek, GameType::BikeMaster};
constexpr const char* kAdOutcomes[] = {"watch", "skip", "none", "fail"};

/// The game, with what the moments below need of it in reach.
class HomeTrips : public PlayTest {
public:
    using PlayTest::Do;
    using PlayTest::ErrorOf;

    /// Taps the first control whose id ends with one of the endings; false if there is none.
    bool TapEndingWith(std::initializer_list<std::string_view> endings) {
        for (const std::string& id : Controls()) {
            for (const std::string_view ending : endings) {
                if (id.ends_with(ending)) return Do("tap " + id), true;
            }
        }
        return false;
    }

    /// The home screen, whole: nothing of the mode is left, time runs, the player stands and every card can be
    /// tapped.
    void ExpectHome(const std::string& where) {
        Do("wait 1");
        const ContentNode state = State();
        EXPECT_EQ(state["gameType"].As<std::string>(), "None") << where;
        EXPECT_EQ(state["scenes"].AsList<std::string>(), std::vector<std::string>{"Hub"}) << where;
        EXPECT_EQ(state["timeScale"].As<float>(), 1) << where;
        EXPECT_TRUE(state["player"]["active"].As<bool>()) << where;
        EXPECT_FALSE(state["player"]["dead"].As<bool>()) << where;
        EXPECT_FALSE(state["player"]["frozen"].As<bool>()) << where;
        EXPECT_EQ(state["faults"].As<int>(), 0) << where;
        const std::vector<std::string> controls = Controls();
        // Nothing of a mode's screens lies over the home screen: no HUD, no shop of its own.
        for (const std::string& id : controls) {
            EXPECT_TRUE(id.starts_with("HomeItem.") || id.starts_with("HomePanel.")) << id << ", " << where;
        }
        for (const GameType mode : kModes) {
            EXPECT_THAT(controls, Contains("HomeItem.OnSelect:" + std::string(EnumName(mode)))) << where;
        }
    }
};

// The monkey found these: a second finger in the same frame as a card's tap.
TEST_F(HomeTrips, TwoFingersAtOnceEnterOneModeAndNoneBehindTheSettings) {
    Do("until HomeItem.OnSelect:ColorRun 30");
    const auto at = [](const char* id) { return Ui::FindTappable(id).value().point; };
    Running().Hands().TapTogether({at("HomePanel.OnSetting"), at("HomeItem.OnSelect:ColorRun")});
    Do("wait 1 \n home \n wait 6");
    ExpectHome("after the settings and a card at once, and home");

    Running().Hands().TapTogether({at("HomeItem.OnSelect:Skyvault"), at("HomeItem.OnSelect:ColorRun")});
    Do("wait 10");
    EXPECT_EQ(State()["scenes"].AsList<std::string>(), (std::vector<std::string>{"Hub", "Skyvault"}));
    Do("home");
    ExpectHome("after two cards at once, and home");

    Do("enter Ironward \n until ButtonController.Shop 5");
    Running().Hands().TapTogether({at("ButtonController.OnSetting"), at("ButtonController.Shop")});
    Do("wait 1 \n home");
    ExpectHome("after the prison's shop and settings at once, and home");
}

class ModePlay : public HomeTrips, public testing::WithParamInterface<GameType> {
public:
    GameType Mode() const { return GetParam(); }
};

std::string NameOf(const testing::TestParamInfo<GameType>& info) { return std::string(EnumName(info.param)); }

/// A moment at which a player may want to leave; it gets there from the mode's loaded scene.
struct Moment {
    const char* name;
    void (*reach)(ModePlay& play);
};

using GoingHome = ModePlay;

// Each is reached through the controls a player has, so a mode whose HUD lacks a shop or a board skips it.
const Moment kMoments[] = {
    {"right after entering", [](ModePlay&) {}},
    {"a second in", [](ModePlay& play) { play.Do("wait 1"); }},
    {"running, stick held",
     [](ModePlay& play) {
         if (play.ErrorOf("stick 0 1").empty()) play.Do("wait 2 \n key space \n wait 1");
     }},
    {"in the settings",
     [](ModePlay& play) {
         play.TapEndingWith({"OnSetting", "OpenSetting", "Setting", "MoveUi.OnHome"});
     }},
    {"in the shop",
     [](ModePlay& play) {
         play.TapEndingWith({"OpenShop", "SkinShop", "OnShop", ".Shop"});
     }},
    {"in the leaderboard", [](ModePlay& play) { play.TapEndingWith({"ShowLeaderBoard"}); }},
    {"while dying",
     [](ModePlay& play) {
         // Nobody dies in Craft Haven, nor as the seeker in Hide and Seek, whose pilot loses by running out of time.
         const std::string error = play.ErrorOf("autoplay die 300");
         if (!error.empty() && !error.starts_with("nobody dies")) throw std::runtime_error(error);
     }},
    {"on the lose panel", [](ModePlay& play) { play.Do("autoplay lose 300"); }},
    {"on the win panel", [](ModePlay& play) { play.Do("autoplay win 900"); }},
};

TEST_P(GoingHome, WorksAtEveryMomentWhateverTheAdsDo) {
    for (const char* ads : kAdOutcomes) {
        for (const Moment& moment : kMoments) {
            const std::string where = fmt::format("{}, ads {}", moment.name, ads);
            try {
                Do(fmt::format("ads {} \n enter {}", ads, EnumName(Mode())));
                moment.reach(*this);
                Do("home \n stick 0 0");
                ExpectHome(where);
            } catch (const std::exception& error) {
                ADD_FAILURE() << where << ": " << error.what();
                Do("home \n stick 0 0");
            }
        }
    }
}

// Between the card and the loaded scene lie an ad, the loading screen and, in some modes, a vote or a roulette.
TEST_P(GoingHome, WorksOnTheWayInWhateverTheAdsDo) {
    const std::string card = fmt::format("HomeItem.OnSelect:{}", EnumName(Mode()));
    for (const char* ads : kAdOutcomes) {
        for (const float seconds : {0.5f, 2.5f}) {
            const std::string where = fmt::format("{} s after the card, ads {}", seconds, ads);
            Do(fmt::format("ads {} \n until {} 30 \n tap {} \n wait {} \n home", ads, card, card, seconds));
            // Whatever was on its way has had the time to arrive.
            Do("wait 6");
            ExpectHome(where);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, GoingHome, testing::ValuesIn(kModes), NameOf);

using Visits = ModePlay;

TEST_P(Visits, TenLeaveTheHomeScreenRunningWhatTheFirstLeft) {
    const auto visit = [this] {
        Do(fmt::format("enter {} \n autoplay lose 300 \n home \n wait 3", EnumName(Mode())));
        return State();
    };
    const ContentNode first = visit();
    int mostObjects = first["objects"].As<int>();
    for (int i = 2; i < 10; ++i) mostObjects = std::max(mostObjects, visit()["objects"].As<int>());
    const ContentNode tenth = visit();
    for (const char* count : {"tweens", "sequences", "listeners"}) {
        EXPECT_EQ(tenth[count].As<int>(), first[count].As<int>()) << count;
    }
    // A hidden panel keeps the look of its last showing (a rating star, a skip button), and the first win of a
    // run fills the leaderboard's rows for good, so the count may step once; what a visit leaves behind would
    // grow with every visit.
    EXPECT_LE(tenth["objects"].As<int>(), mostObjects);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Visits, testing::ValuesIn(kModes), NameOf);

class Monkey : public HomeTrips, public testing::WithParamInterface<int> {};

// A short round of what tools/monkey-marathon plays for half an hour a seed.
TEST_P(Monkey, PlaysEveryModeByItsSeedAndTheWayHomeAlwaysWorks) {
    constexpr float kStretchSeconds = 12;
    settings.seed = GetParam();
    std::vector<GameType> order(std::begin(kModes), std::end(kModes));
    std::ranges::shuffle(order, std::mt19937(GetParam()));
    std::set<std::string> reached;
    for (const GameType mode : order) {
        Do(fmt::format("enter {}", EnumName(mode)));
        reached.insert(std::string(EnumName(mode)));
        for (const std::string& found : Do(fmt::format("monkey {}", kStretchSeconds))["modes"].AsList<std::string>()) {
            reached.insert(found);
        }
        Do("home");
        ExpectHome(fmt::format("after the monkey in {}", EnumName(mode)));
    }
    EXPECT_EQ(reached.size(), std::size(kModes));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3));

} // namespace
