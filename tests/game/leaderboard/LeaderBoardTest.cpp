/*
 * Drives the leaderboard through the running hub and compares three views of it: the manager's
 * entries, the panel's items and the rows stored in Prefs. Two plain tests first pin the rules for
 * ranks, gains and session times, and later tests work out the gains they expect from those same
 * rules. The fixture reaches panel and manager through Game::Ui(), and Boot waits for the hub's
 * button before a test goes on. A newcomer stands last of 31 rows, while a player with 15, 120 or
 * 1750 cups stands at index 21, with 21 rivals above and 9 below.
 */
#include <numeric>

#include "engine/platform/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/leaderboard/LocalDateTime.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "services/Services.h"
#include "services/ads/AdsService.h"
#include "support/PlayTest.h"

using testing::Each;
using testing::HasSubstr;

namespace {

using Board = LeaderBoardManager;

/// The hub with its leaderboard, and what it has stored.
struct LeaderBoard : PlayTest {
    LeaderBoardPanel& Panel() { return *Game::Ui().LeaderBoardPanel; }
    Board& Manager() { return *Panel().leaderboardManager; }
    void Boot() { Do("until HomePanel.OnLeaderBoard 20"); }
    void OpenPopup() { Do("tap HomePanel.OnLeaderBoard \n wait 1"); }

    // Row numbers count from 0 and are part of the key, so the player's cups at index 21 lie under
    // "Leaderboard_21_Cups".
    static std::string Key(int row, const char* field) { return fmt::format("Leaderboard_{}_{}", row, field); }
    /// The cups of the rivals, as stored.
    static std::vector<int> StoredRivalCups() {
        // Reads the stored rows and not the manager's entries, so a test can compare boards across
        // a restart without opening the popup. The player's own row is left out, because its cups
        // change for other reasons than the rivals' do.
        std::vector<int> cups;
        for (int i = 0; i < Prefs::GetInt("LeaderboardCount"); ++i) {
            if (Prefs::GetInt(Key(i, "IsPlayer")) != 1) cups.push_back(Prefs::GetInt(Key(i, "Cups")));
        }
        return cups;
    }
    /// Whether the key holds a moment of this run.
    bool StoredThisRun(std::string_view key) const {
        const std::optional<double> moment = LocalDateTime::Parse(Prefs::GetString(key));
        // The start of the run is rounded down because a written time loses its fraction: a run
        // begun at 100.75 that stores its time at once reads back 100, which would otherwise seem
        // to come from before the run.
        return moment && *moment >= std::floor(settings.unixTime) && *moment <= Time::UnixNow();
    }
    static int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }
    static int PlayerRows(const std::vector<LeaderboardRow>& rows) {
        return int(std::ranges::count_if(rows, &LeaderboardEntry::isPlayer));
    }
};

TEST(LeaderBoardRules, CupsGiveTheRankOfTheTableAndRivalsGainByRank) {
    // Values stand in pairs on both sides of a step: 1999 and 2000, 999 and 1000, 24 and 25, 14
    // and 15. Below 15 cups the rank is 1000 minus the cups, so 14 gives 986 and 0 gives 1000, and
    // a negative count goes past the end, as -5 gives 1005.
    const std::pair<int, int> ranks[] = {{5000, 1},  {2000, 1}, {1999, 4}, {1000, 20}, {999, 25}, {435, 65},
                                         {120, 360}, {25, 800}, {24, 900}, {15, 900},  {14, 986}, {12, 988},
                                         {10, 990},  {9, 991},  {1, 999},  {0, 1000},  {-5, 1005}};
    for (const auto& [cups, rank] : ranks) EXPECT_EQ(Board::CalculatePlayerRankFromCups(cups), rank) << cups;
    // A cup more never costs a place.
    for (int cups = -10; cups < 2500; ++cups) {
        EXPECT_LE(Board::CalculatePlayerRankFromCups(cups + 1), Board::CalculatePlayerRankFromCups(cups)) << cups;
    }

    // Each row is rank, hours and the cups gained, always a whole number. The first rank gains 100
    // an hour, so 8 hours give 800, and rank 0 gains as the first does. The far end is open as
    // well: rank 5000 still gets 3 cups in 3 hours.
    const std::tuple<int, double, int> gains[] = {{1, 0.5, 50},  {1, 8, 800},   {2, 1, 88},    {10, 1, 75},
                                                  {11, 1, 63},   {20, 1, 50},   {340, 0.5, 4}, {359, 0.5, 3},
                                                  {801, 2.5, 2}, {800, 1.5, 3}, {0, 1, 100},   {5000, 3, 3}};
    for (const auto& [rank, hours, cups] : gains) {
        EXPECT_EQ(Board::CalculateBotCupIncrease(rank, hours), cups) << rank << " for " << hours << " h";
    }
}

TEST(LeaderBoardRules, SessionTimesAreReadBackAsTheyWereWritten) {
    const double noon = 1735732800;
    // Format drops the fraction, so 0.75 s past noon reads back as noon itself. Parse returns an
    // optional, and an empty one equals no number, so a failed parse fails these comparisons too.
    EXPECT_EQ(LocalDateTime::Parse(LocalDateTime::Format(noon + 0.75)), noon);
    EXPECT_EQ(LocalDateTime::Parse("2025-01-01T12:00:00Z"), noon);
    // The offset is taken off to reach UTC: 13:30 at +01:30 is 12:00. In the next case 07:00:00.5
    // at -05:00 becomes 12:00:00.5, which shows that Parse keeps a fraction even though Format
    // writes none.
    EXPECT_EQ(LocalDateTime::Parse("2025-01-01T13:30:00+01:30"), noon);
    EXPECT_EQ(LocalDateTime::Parse("2025-01-01T07:00:00.5-05:00"), noon + 0.5);
    EXPECT_EQ(LocalDateTime::Parse("2024-02-29T00:00:00Z"), 1709164800);
    // Each text breaks one thing: a leap day in a year without one, a missing time, an hour past
    // the day's end, an offset cut short, letters after the zone, another order of fields. All
    // must give nullopt and not a nearby moment.
    for (const char* bad : {"", "yesterday", "2025-02-29T00:00:00Z", "2025-01-01", "2025-01-01T25:00:00Z",
                            "2025-01-01T12:00:00+1", "2025-01-01T12:00:00Zulu", "12/29/2026 13:05:00"}) {
        EXPECT_EQ(LocalDateTime::Parse(bad), std::nullopt) << bad;
    }
}

TEST_F(LeaderBoard, ANewcomerIsLastBehindThirtyRivalsAndThePopupOpensAndClosesByTouch) {
    Boot();
    OpenPopup();
    ASSERT_TRUE(Panel().IsVisible());
    const std::vector<LeaderboardRow>& rows = Manager().leaderboardEntries;
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_TRUE(rows.back()->isPlayer);
    EXPECT_EQ(rows.back()->rank, 1000);
    EXPECT_EQ(PlayerRows(rows), 1);
    // The bound stops one short of the end, since the last row is the player's. Rivals hold 1 to 5
    // cups and so rank from 999 up to 995, all ahead of the newcomer's 1000; with thirty rivals on
    // five ranks, some share a rank.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_THAT(rows[i]->cupPoints, testing::AllOf(testing::Ge(1), testing::Le(5)));
        EXPECT_EQ(rows[i]->rank, 1000 - rows[i]->cupPoints);
    }
    EXPECT_EQ(Panel().items2.size(), 31u);
    EXPECT_TRUE(Panel().items2.back()->playerIndicator->IsActiveSelf());
    EXPECT_FALSE(Panel().items2.front()->playerIndicator->IsActiveSelf());
    // The list has scrolled down to the player, at the bottom.
    EXPECT_LT(Panel().scrollRect2->NormalizedPosition(), 0.01f);

    Do("tap LeaderBoardPanel.Hide \n wait 1");
    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_THAT(Controls(), testing::Contains("HomePanel.OnLeaderBoard"));
    // Opening a second time must fill the list anew and not add to it: a list that was not cleared
    // would hold 62 items.
    OpenPopup();
    EXPECT_EQ(Panel().items2.size(), 31u);

    // A win that comes while the popup is open leaves nothing dimmed over the screen.
    Panel().HideBG();
    Do("wait 1");
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_TRUE(Panel().leaderboardPanel1->IsActiveSelf());
    EXPECT_THAT(Controls(), testing::Contains("HomePanel.OnLeaderBoard"));
}

TEST_F(LeaderBoard, CupsFromTheShopReachTheBoardAndRivalsStandAroundThePlayer) {
    Boot();
    // The cups go to the profile and not to the manager, so the test fails unless the board takes
    // them over by the time the popup has opened.
    Game::Profile().AddCupPoint(120);
    OpenPopup();
    const std::vector<LeaderboardRow>& rows = Manager().leaderboardEntries;
    ASSERT_EQ(rows.size(), 31u);
    ASSERT_TRUE(rows[21]->isPlayer);
    EXPECT_EQ(rows[21]->cupPoints, 120);
    EXPECT_EQ(rows[21]->rank, 360);
    EXPECT_EQ(PlayerRows(rows), 1);
    for (int i = 0; i < 31; ++i) {
        if (i == 21) continue;
        // Ranks run on without a gap through the player's 360 at index 21: index 0 has 339, index
        // 20 has 359, index 22 has 361 and index 30 has 369.
        EXPECT_EQ(rows[i]->rank, 339 + i) << i;
        if (i < 21) {
            // Each row above is compared with the next, and the last of them with the player's
            // own, so all 21 have more than 120 cups. Below the player ties are allowed, but no
            // rival falls under 1 cup.
            EXPECT_GT(rows[i]->cupPoints, rows[i + 1]->cupPoints) << i;
        } else {
            EXPECT_THAT(rows[i]->cupPoints, testing::AllOf(testing::Le(rows[i - 1]->cupPoints), testing::Ge(1))) << i;
        }
    }
    Do("wait 1");
    EXPECT_THAT(Texts(), testing::Contains("#360"));
    EXPECT_EQ(Prefs::GetInt("PlayerLeaderboardRank"), 360);
}

TEST_F(LeaderBoard, WonCupsAreStoredUnderTheBoardsKeysAndOutliveARestart) {
    Boot();
    GameManager::Instance->AddCupFx(15);
    Do("wait 3");
    EXPECT_EQ(Game::Profile().CupPoint, 15);
    EXPECT_EQ(Prefs::GetInt("LeaderboardInitialized"), 1);
    EXPECT_EQ(Prefs::GetInt("LeaderboardCount"), 31);
    EXPECT_EQ(Prefs::GetInt("PlayerLeaderboardRank"), 900);
    // Asked with -1 as the default, because 0 is the value expected: a key that was never written
    // must not pass for it.
    EXPECT_EQ(Prefs::GetInt("PlayerCountry", -1), 0);
    EXPECT_EQ(Prefs::GetString(Key(21, "Name")), "Player");
    EXPECT_EQ(std::tuple(Prefs::GetInt(Key(21, "Cups")), Prefs::GetInt(Key(21, "Rank")),
                         Prefs::GetInt(Key(21, "IsPlayer")), Prefs::GetInt(Key(21, "Country"), -1)),
              std::tuple(15, 900, 1, 0));
    const std::string rival = Prefs::GetString(Key(3, "Name"));
    const std::vector<int> cups = StoredRivalCups();

    // A minute away is too short for the rivals to gain, so the same name and the same cups must
    // come back. Had the board been drawn afresh on loading, they would differ.
    Restart(60);
    Boot();
    EXPECT_EQ(Prefs::GetString(Key(3, "Name")), rival);
    EXPECT_EQ(StoredRivalCups(), cups);
    EXPECT_TRUE(StoredThisRun("LastSessionTime"));
    EXPECT_THAT(Texts(), testing::Contains("#900"));
    OpenPopup();
    EXPECT_EQ(Manager().playerEntry->cupPoints, 15);
    EXPECT_EQ(Manager().leaderboardEntries[21], Manager().playerEntry);

    // Cups in the air when the game closes land before it does.
    GameManager::Instance->AddCupFx(15);
    // No wait stands between the award and the restart, so the second 15 cups are still on their
    // way. Both the profile and the stored row must then hold 15 + 15 = 30.
    Restart();
    EXPECT_EQ(Game::Profile().CupPoint, 30);
    EXPECT_EQ(Prefs::GetInt(Key(21, "Cups")), 30);
}

TEST_F(LeaderBoard, RivalsGainCupsWhileTheGameIsClosedForAtMostEightHours) {
    Boot();
    Manager().AddPlayerCups(120);
    // Adds up what each stored rival should gain by its own rank. It has to run before the
    // restart, while Prefs still holds the ranks that the gain is reckoned from.
    const auto rivalsGain = [](double hours) {
        int gain = 0;
        for (int i = 0; i < Prefs::GetInt("LeaderboardCount"); ++i) {
            if (Prefs::GetInt(Key(i, "IsPlayer")) != 1)
                gain += Board::CalculateBotCupIncrease(Prefs::GetInt(Key(i, "Rank")), hours);
        }
        return gain;
    };
    struct Absence {
        double seconds, hours;
    };
    // Half an hour counts in full, three days are cut from 72 hours to 8, and five minutes count
    // for nothing, nor does a clock set back by a day. The cases build on each other, so the sum
    // before is read again for each one.
    for (const Absence away : {Absence{30 * 60, 0.5}, Absence{3 * 86400, 8}, Absence{5 * 60, 0}, Absence{-86400, 0}}) {
        const int before = Sum(StoredRivalCups());
        const int expected = before + (away.hours > 0 ? rivalsGain(away.hours) : 0);
        Restart(away.seconds);
        Boot();
        EXPECT_EQ(Sum(StoredRivalCups()), expected) << away.seconds << " s away";
        if (away.hours > 0) {
            EXPECT_EQ(Manager().leaderboardEntries.size(), 31u);
            EXPECT_EQ(PlayerRows(Manager().leaderboardEntries), 1);
        }
        EXPECT_TRUE(StoredThisRun("LastSessionTime"));
        // The player stays at 360 however much the rivals gain, because its rank follows from its
        // 120 cups and not from its place among the rows.
        EXPECT_EQ(Prefs::GetInt("PlayerLeaderboardRank"), 360);
    }
    // Half an hour makes a rival ranked 340 gain 3.5 cups, held at 4.
    EXPECT_EQ(Board::CalculateBotCupIncrease(340, 0.5), 4);
}

TEST_F(LeaderBoard, AnUnreadableSessionTimeOrANeverSavedBoardGivesNoGain) {
    Boot();
    Do("wait 0.5");
    Restart(3600);
    Boot();
    // A board that nobody has won cups on is not stored, so an hour away has no rows to add to,
    // and loading must not create them.
    EXPECT_FALSE(Prefs::HasKey("LeaderboardCount"));

    Manager().AddPlayerCups(50);
    const std::vector<int> cups = StoredRivalCups();
    // Damages the time in two ways, as text that is no date and as a number where text is
    // expected. With a readable time the hour away would bring gains; here the cups must stay
    // equal, and each boot must leave a readable time behind again.
    for (const bool asNumber : {false, true}) {
        if (asNumber) {
            Prefs::SetInt("LastSessionTime", 5);
        } else {
            Prefs::SetString("LastSessionTime", "the day before yesterday");
        }
        Do("wait 0.1");
        Restart(3600);
        Boot();
        EXPECT_EQ(StoredRivalCups(), cups);
        EXPECT_TRUE(LocalDateTime::Parse(Prefs::GetString("LastSessionTime")));
    }
    EXPECT_THAT(logged, testing::Contains(HasSubstr("is no date")));
}

TEST_F(LeaderBoard, DamagedStoredRowsAreRebuiltAndCostThePlayerNothing) {
    Boot();
    Manager().AddPlayerCups(120);
    // Each row from 3 to 7 gets its own damage: text for cups, a negative rank and cups, a number
    // for a name, a second row marked as the player's, and no keys at all. The count is spoiled
    // too, so a load that believed it would go through two billion rows.
    Prefs::SetString(Key(3, "Cups"), "lots");
    Prefs::SetInt(Key(4, "Rank"), -7);
    Prefs::SetInt(Key(4, "Cups"), -300);
    Prefs::SetInt(Key(5, "Name"), 12);
    Prefs::SetInt(Key(6, "IsPlayer"), 1);
    for (const char* field : {"Name", "Cups", "Rank", "Country", "IsPlayer"}) Prefs::DeleteKey(Key(7, field));
    Prefs::SetInt("LeaderboardCount", 2'000'000'000);
    Do("wait 0.1");
    Restart(3600);
    Boot();
    EXPECT_THAT(logged, testing::Contains(HasSubstr("claims 2000000000 rows")));
    EXPECT_THAT(logged, testing::Contains(HasSubstr("is the player's again")));
    EXPECT_EQ(Prefs::GetInt("PlayerLeaderboardRank"), 360);

    OpenPopup();
    const std::vector<LeaderboardRow>& rows = Manager().leaderboardEntries;
    ASSERT_EQ(rows.size(), 31u);
    // Row 6 also claimed to be the player's, yet one such row may remain, at index 21 with the 120
    // cups that the profile still has.
    EXPECT_EQ(PlayerRows(rows), 1);
    EXPECT_EQ(rows[21]->cupPoints, 120);
    for (const LeaderboardRow& row : rows) EXPECT_GE(row->cupPoints, 1);
    EXPECT_EQ(Prefs::GetInt("LeaderboardCount"), 31);
    EXPECT_EQ(Game::Profile().CupPoint, 120);
}

TEST_F(LeaderBoard, RowsAboveFirstAndRowsWithoutTheirKeysLoadAsStoredAndGainByThatRank) {
    Boot();
    // Rank 4: the rows drawn above the player run from -17 to 3.
    Manager().AddPlayerCups(1750);
    ASSERT_EQ(Prefs::GetInt(Key(0, "Rank")), -17);
    for (const char* field : {"Name", "Cups", "Rank", "Country", "IsPlayer"}) Prefs::DeleteKey(Key(25, field));
    Do("wait 0.1");
    // A minute brings no gain, so the load that follows shows the rows just as they were stored.
    Restart(60);
    Boot();
    Manager().LoadLeaderboard();
    const std::vector<LeaderboardRow>& rows = Manager().leaderboardEntries;
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[0]->rank, -17);
    EXPECT_EQ(rows[20]->rank, 3);
    // A row without keys still takes its place: it becomes "Unknown" with 0 cups, and its rank
    // comes from its index, 1000 - 25 = 975. The sum below uses the same default for the rank.
    EXPECT_EQ(std::tuple(rows[25]->playerName, rows[25]->cupPoints, rows[25]->rank, rows[25]->isPlayer),
              std::tuple("Unknown", 0, 975, false));
    EXPECT_TRUE(rows[21]->isPlayer);

    // A day away counts eight hours, in which the rivals that the board put above first gain as the first does.
    int gain = 0;
    for (int i = 0; i < 31; ++i) {
        if (Prefs::GetInt(Key(i, "IsPlayer")) != 1)
            gain += Board::CalculateBotCupIncrease(Prefs::GetInt(Key(i, "Rank"), 1000 - i), 8);
    }
    // Ranks -17 to 1 are 19 rows, and each gains 8 times 100 cups, so at least 15200 come from
    // them alone.
    EXPECT_GE(gain, 19 * 800);
    const int before = Sum(StoredRivalCups());
    Restart(86400);
    Boot();
    EXPECT_EQ(Prefs::GetInt("LeaderboardCount"), 31);
    EXPECT_EQ(Sum(StoredRivalCups()), before + gain);
}

TEST_F(LeaderBoard, TheBestRanksShowMedalsAndNoRowShowsARankBelowOne) {
    Boot();
    Manager().AddPlayerCups(1750);
    OpenPopup();
    const LeaderBoardPanel::ItemList& items = Panel().items2;
    // Ranks 1 to 3, the player at 4 and the nine rivals below it make 13 items. The 18 stored rows
    // ranked -17 to 0 are not shown.
    ASSERT_EQ(items.size(), 4u + 9u);
    // Pointers to members let one loop check a different image in each row: a medal takes the
    // place of the rank text, which has to be hidden.
    const std::pair<int, const Ref<SceneObject> LeaderBoardItem::*> medals[] = {
        {0, &LeaderBoardItem::Rank1Image}, {1, &LeaderBoardItem::Rank2Image}, {2, &LeaderBoardItem::Rank3Image}};
    for (const auto& [row, medal] : medals) {
        EXPECT_TRUE(((*items[row]).*medal)->IsActiveSelf()) << row;
        EXPECT_FALSE(items[row]->rankText->Object().IsActiveSelf()) << row;
        EXPECT_EQ(items[row]->Rank(), row + 1);
    }
    EXPECT_TRUE(items[3]->IsPlayer());
    EXPECT_EQ(items[3]->Rank(), 4);
    EXPECT_TRUE(items[3]->rankText->Object().IsActiveSelf());
    for (const auto& item : items) EXPECT_GE(item->Rank(), 1);
    // The stored board keeps its 31 rows all the same.
    EXPECT_EQ(Manager().leaderboardEntries.size(), 31u);
}

TEST_F(LeaderBoard, BesideTheWinPanelThePlayerClimbsToItsNewRank) {
    Boot();
    Manager().AddPlayerCups(60);
    Panel().HideBG();
    Do("wait 1.5");
    ASSERT_FALSE(Panel().isAnimatingRankChange);
    EXPECT_FALSE(Panel().xbutton->IsActiveSelf());
    EXPECT_EQ(Panel().items.size(), 31u);

    Manager().AddPlayerCups(340);
    // 60 cups rank 590 and 60 + 340 = 400 rank 75. The climb needs both ends, so the manager keeps
    // the old rank beside the new one.
    EXPECT_EQ(std::pair(Manager().previousRank, Manager().newRank), std::pair(590, 75));
    Do("wait 0.4");
    // During the climb a separate item stands in for the player's row, which is hidden meanwhile
    // so that the player is not seen twice. The reference is kept to check that this same item has
    // gone afterwards.
    const Ref<LeaderBoardItem> climber = Panel().externalPlayerItem;
    EXPECT_TRUE(climber->Object().IsActiveSelf());
    EXPECT_GT(climber->Object().LocalScale().x, 1.05f);
    EXPECT_EQ(climber->entry, Manager().playerEntry);
    EXPECT_FALSE(Panel().items[21]->Object().IsActiveSelf());
    // The flag is already false while the climber is still out, so it does not tell that the climb
    // is over.
    EXPECT_FALSE(Panel().isAnimatingRankChange);

    Do("wait 3");
    EXPECT_FALSE(climber->Object().IsActiveSelf());
    EXPECT_TRUE(Panel().items[21]->Object().IsActiveSelf());
    EXPECT_TRUE(Panel().items[21]->IsPlayer());
    // Scrolling and layout must both be on at the end: with either left off, the list could not be
    // dragged or its rows would no longer be arranged.
    EXPECT_TRUE(Panel().scrollRect->IsEnabled());
    EXPECT_TRUE(Panel().grid->IsEnabled());
    EXPECT_THAT(Texts(), testing::Contains("#75"));
}

} // namespace

namespace {

TEST_F(LeaderBoard, AWonRoundsCupsLandOnTheBoardBesideTheWinPanel) {
    Do("enter ToiletWar \n autoplay win 300");
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_TRUE(Panel().leaderboardPanel1->IsActiveSelf());
    EXPECT_FALSE(Panel().leaderboardPanel2->IsActiveSelf());
    EXPECT_THAT(Controls(), testing::Contains("LeaderBoardPanel.scrollRect"));
    // The board beside the win panel can be scrolled but has no close control of its own; it goes
    // away together with the win panel, as the last step checks.
    EXPECT_THAT(Controls(), testing::Not(testing::Contains("LeaderBoardPanel.Hide")));

    // The cups fly in, and then the player's row climbs.
    Do("wait 6");
    EXPECT_EQ(Game::Profile().CupPoint, 15);
    EXPECT_EQ(Prefs::GetInt("PlayerLeaderboardRank"), 900);
    ASSERT_EQ(Panel().items.size(), 31u);
    EXPECT_TRUE(Panel().items[21]->IsPlayer());
    EXPECT_TRUE(Panel().items[21]->Object().IsActiveSelf());
    EXPECT_FALSE(Panel().externalPlayerItem->Object().IsActiveSelf());
    EXPECT_THAT(Texts(), testing::Contains("#900"));

    Do("tap WinPanel.NoThankButton \n wait 1");
    EXPECT_FALSE(Panel().IsVisible());
}

TEST_F(LeaderBoard, TheClimbingRowPopsInsideItsSheetAndTheScreenWhateverTheScreenAndTheAds) {
    // The first win of a mode brings the rating prompt, which takes the medium rectangle away.
    Do("until HomePanel.OnLeaderBoard 20 \n banners on \n enter ToiletWar \n autoplay win 300 \n wait 6");
    Do("tap WinPanel.NoThankButton \n autoplay win 300 \n wait 6");
    const Rect& row = *Panel().externalPlayerItem->rect;
    const Rect& sheet = *row.Parent();
    const auto inside = [](const Box2& box, const Box2& room) {
        // Half a pixel of slack keeps rounding in the layout from counting as standing out.
        constexpr float kPixel = 0.5f;
        return glm::all(glm::greaterThanEqual(box.min, room.min - kPixel)) &&
               glm::all(glm::lessThanEqual(box.max, room.max + kPixel));
    };
    // The rectangle is shown where the game asks for it, so the cases with it come first.
    for (const std::string banners : {"on", "off"}) {
        for (const std::string size : {"1024x768", "1280x720", "1680x720"}) {
            const std::string what = size + ", banners " + banners;
            Do(fmt::format("banners {} \n resize {} \n wait 0.5", banners, size));
            // Stops the test if the rectangle is not in the state that the case is about, since
            // the bounds checked below would then prove nothing for it.
            ASSERT_EQ(Services::Ads().InlineBounds(AdsType::MREC).has_value(), banners == "on") << what;
            Manager().AddPlayerCups(20);
            float most = 1;
            // The first frames at which it stands out.
            std::optional<int> outOfSheet, offScreen;
            for (int frame = 0; frame < 180; ++frame) {
                // Steps one frame at a time and measures after each, because the row swells only
                // briefly and a longer wait could miss its largest size. Frames in which the row
                // is hidden are passed over.
                Running().Frame();
                if (!row.Object().IsActive()) continue;
                most = std::max(most, row.Object().LocalScale().x);
                const Box2 seen = row.PixelBounds();
                if (!outOfSheet && !inside(seen, sheet.PixelBounds())) outOfSheet = frame;
                if (!offScreen && !inside(seen, {{}, Screen::Size()})) offScreen = frame;
            }
            // Shows that the row did pop in this case. Without it, a climb that never started
            // would pass both checks below.
            EXPECT_GT(most, 1.05f) << what;
            EXPECT_EQ(outOfSheet, std::nullopt) << what;
            EXPECT_EQ(offScreen, std::nullopt) << what;
        }
    }
}

} // namespace
