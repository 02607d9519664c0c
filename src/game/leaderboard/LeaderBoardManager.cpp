/*
 * Keeps a board of invented rivals around the player, whose cups come from the profile and whose
 * rank comes from a fixed table. InitializeLeaderboard builds the board once a session, and the
 * public calls that need it go through there first. The row playerEntry points to is normally also
 * one of leaderboardEntries, so a change through either is seen in both. A change of cups leads to
 * a new rank, then to rearranged rivals, then to a save in Prefs. CheckOfflineTime raises the
 * stored rivals' cups for the time away and has to run before the board is initialised, because
 * that renews the session time.
 */
#include "game/leaderboard/LeaderBoardManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"
#include "game/data/FlagDataCollection.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/leaderboard/LocalDateTime.h"
#include "game/manager/GameManager.h"
#include "game/profiles/StoredValues.h"

namespace {

constexpr std::string_view kDefaultPlayerName = "Player";
constexpr std::string_view kDefaultBotName = "Unknown";
constexpr int kDefaultCountry = 10;
/// More rows than a save writes are never read, however many the store claims.
constexpr int kMostStoredRows = LeaderBoardManager::TOTAL_BOTS + 1;
/// Rivals of a player without cups, and the ranks they are held within.
constexpr int kMostCupsOfNewcomers = 5;
constexpr int kMostCupsBelowNewcomer = 9;
constexpr int kBestRankBesideNewcomer = 970;
// The last place a ranked row can have beside a newcomer; kUnranked itself is left to the player
// without cups.
constexpr int kWorstBotRank = LeaderBoardManager::kUnranked - 1;
constexpr int kSecondsAnHour = 3600;

// The first step whose leastCups is reached decides, so the table must run from most cups to
// fewest: 620 cups miss 675 and 550 is never looked at, because 600 already gives rank 40.
struct RankStep {
    int leastCups, rank;
};
/// Below the last step each cup is worth a place: 14 cups rank 986, and none 1000.
constexpr RankStep kRanks[] = {
    {2000, 1},  {1750, 4},  {1600, 7},  {1500, 10}, {1250, 15}, {1000, 20}, {850, 25},  {750, 30},  {675, 35},
    {600, 40},  {550, 45},  {500, 50},  {470, 55},  {435, 65},  {400, 75},  {370, 80},  {335, 90},  {300, 100},
    {280, 120}, {260, 140}, {240, 160}, {220, 180}, {200, 200}, {190, 220}, {180, 240}, {170, 260}, {160, 280},
    {150, 300}, {140, 320}, {130, 340}, {120, 360}, {110, 380}, {100, 400}, {95, 420},  {90, 440},  {85, 460},
    {80, 480},  {75, 500},  {70, 530},  {65, 560},  {60, 590},  {55, 620},  {50, 650},  {45, 680},  {40, 710},
    {35, 740},  {30, 770},  {25, 800},  {15, 900},
};

// The first step whose worstRank is not passed decides, so ranks must ascend: rank 85 passes 80
// and gets the 17 of step 90. Ranks beyond the last step gain one cup an hour.
struct GainStep {
    int worstRank, cupsAnHour;
};
constexpr GainStep kGains[] = {
    {1, 100},  {4, 88},  {7, 80},  {10, 75}, {15, 63}, {20, 50}, {25, 43},  {30, 38},  {35, 34},  {40, 30},  {45, 28},
    {50, 25},  {55, 24}, {65, 22}, {75, 20}, {80, 19}, {90, 17}, {100, 15}, {120, 14}, {140, 13}, {160, 12}, {180, 11},
    {220, 10}, {260, 9}, {300, 8}, {340, 7}, {380, 6}, {460, 5}, {560, 4},  {680, 3},  {800, 2},
};

std::string RowKey(std::size_t row, std::string_view field) {
    return fmt::format("{}{}_{}", LeaderBoardManager::Keys::RowPrefix, row, field);
}

// The rank is stored under the game manager's key and read with its limits, so both classes must
// mean the same number by unranked.
static_assert(LeaderBoardManager::kUnranked == GameManager::kUnranked);
constexpr StoredInt kStoredRank{GameManager::kRankKey, GameManager::kUnranked, 1, GameManager::kUnranked};

// Most cups first. The sort is stable, so rows with equal cups keep their order and do not swap
// places between refreshes.
void OrderByCups(std::vector<LeaderboardRow>& rows) {
    std::ranges::stable_sort(rows, std::ranges::greater{}, &LeaderboardEntry::cupPoints);
}

} // namespace

void LeaderBoardManager::OnStart() {
    const Country& region = Device::Region();
    Log::Info("Culture: {}, Region: {}", region.code, region.name);
}

int LeaderBoardManager::CalculatePlayerRankFromCups(int cups) {
    for (const RankStep& step : kRanks) {
        if (cups >= step.leastCups) return step.rank;
    }
    // Counted in 64 bits, since taking a very negative cup count from kUnranked would overflow an
    // int.
    return int(std::min<std::int64_t>(std::int64_t{kUnranked} - cups, std::numeric_limits<int>::max()));
}

// Without cups the rank is exactly kUnranked; the table's formula would go beyond it for negative
// counts.
int LeaderBoardManager::RankOf(int cups) { return cups <= 0 ? kUnranked : CalculatePlayerRankFromCups(cups); }

int LeaderBoardManager::CalculateBotCupIncrease(int rank, double hours) {
    const auto step = std::ranges::find_if(kGains, [rank](const GainStep& s) { return rank <= s.worstRank; });
    const int rate = step == std::end(kGains) ? 1 : step->cupsAnHour;
    // Rounds to the nearest whole cup, with halves going to the even number in the default
    // rounding mode: rank 50 earns 25 an hour, so half an hour gives 12.5 and thus 12, and an hour
    // and a half 37.5 and thus 38.
    return int(std::nearbyint(float(rate * hours)));
}

// Returns the rows themselves, not copies, so later changes to the board show through. Rows above
// a player near the top can have ranks of 0 or less and are left out: beside a player at rank 1,
// the next row up has rank 0.
std::vector<LeaderboardRow> LeaderBoardManager::GetLeaderboardEntriesToDisplay() {
    InitializeLeaderboard();
    UpdatePlayerRankIfNeeded();
    std::vector<LeaderboardRow> shown;
    std::ranges::copy_if(leaderboardEntries, std::back_inserter(shown),
                         [](const LeaderboardRow& row) { return row->isPlayer || row->rank >= 1; });
    return shown;
}

void LeaderBoardManager::UpdatePlayerRankIfNeeded() {
    const int cups = Game::Profile().CupPoint;
    // Equal cups end the call here, which keeps the rivals as they are and spares a save each time
    // the board is shown.
    if (!playerEntry || playerEntry->cupPoints == cups) return;
    playerEntry->cupPoints = cups;
    SetPlayerRank(RankOf(cups));
    SortLeaderboard();
    SaveLeaderboard();
}

TexturePtr LeaderBoardManager::GetCountryFlag() const {
    return GameManager::Instance->FlagDataCollection->GetCountryFlag(Device::Region().name);
}

TexturePtr LeaderBoardManager::GetRandomBotFlag() const {
    const auto& flags = GameManager::Instance->FlagDataCollection->FlagDictionary;
    if (flags.empty()) {
        Log::Warning("FlagDictionary is empty!");
        // The caller gets a null picture when there are no flags; drawing from an empty range
        // would have nothing to point at.
        return nullptr;
    }
    return std::next(flags.begin(), Random::Range(0, int(flags.size())))->second;
}

std::string LeaderBoardManager::GetRandomBotName() const {
    const auto& names = GameManager::Instance->rawNameAI.nameAiCollections;
    if (names.empty()) return std::to_string(Random::Range(1000, 9999));
    return Random::Pick(names).name;
}

// Changes the row and the stored rank together, so the two do not drift apart. Needs playerEntry
// to be set. It can be const because only the entry behind the pointer changes.
void LeaderBoardManager::SetPlayerRank(int rank) const {
    playerEntry->rank = rank;
    kStoredRank.Write(rank);
}

LeaderboardRow LeaderBoardManager::NewBot(int cups, int rank) const {
    (void)Random::Pick(topCountries);
    return std::make_shared<LeaderboardEntry>(GetRandomBotName(), cups, rank, false);
}

// A missing, unreadable or too recent time changes no cups, yet the session time is renewed in
// each of these cases. Short absences therefore do not add up.
void LeaderBoardManager::CheckOfflineTime() {
    if (Prefs::HasKey(Keys::LastSessionTime)) {
        const std::string stored = Prefs::GetString(Keys::LastSessionTime);
        const std::optional<double> then = LocalDateTime::Parse(stored);
        const double away = then ? Time::UnixNow() - *then : 0;
        if (!then) {
            Log::Warning("The stored \"{}\" is no date; the rivals gain nothing this time.", Keys::LastSessionTime);
        } else if (away >= kLeastSecondsAway) {
            // The cap bounds what the rivals can gain, however long the game was left alone or the
            // clock was moved forward.
            const double hours = std::min(away / kSecondsAnHour, kMostHoursAway);
            LoadLeaderboard();
            // Without a player row there is nothing to sort around: SortLeaderboard reads
            // playerEntry.
            if (playerEntry) {
                for (const LeaderboardRow& row : leaderboardEntries) {
                    // Gains depend on the rank each rival was stored with; ranks are only dealt
                    // out again by the sort after the loop.
                    if (!row->isPlayer)
                        row->cupPoints = SaturatingAdd(row->cupPoints, CalculateBotCupIncrease(row->rank, hours));
                }
                SortLeaderboard();
                SaveLeaderboard();
            }
        }
    }
    StoreSessionTime();
}

void LeaderBoardManager::StoreSessionTime() {
    lastSessionTime = Time::UnixNow();
    Prefs::SetString(Keys::LastSessionTime, LocalDateTime::Format(lastSessionTime));
}

// Later calls return at once, so the rivals are not drawn anew within a session. The flag is set
// only after the board has been built and saved.
void LeaderBoardManager::InitializeLeaderboard() {
    if (isInitialized) return;
    if (!Prefs::HasKey(Keys::PlayerCountry)) {
        Prefs::SetString(Keys::PlayerCountry, Device::Region().name);
        Prefs::Flush();
    }
    const int cups = Game::Profile().CupPoint;
    playerEntry = std::make_shared<LeaderboardEntry>(Prefs::GetString(Keys::PlayerName, kDefaultPlayerName), cups,
                                                     RankOf(cups), true);
    SetPlayerRank(playerEntry->rank);
    if (Prefs::HasKey(Keys::Initialized)) {
        // Loading may replace playerEntry with the stored row. The entry made above remains only
        // if the store has no player row.
        LoadLeaderboard();
    } else {
        leaderboardEntries.clear();
    }
    // A board stored without the player gets a new one.
    if (std::ranges::none_of(leaderboardEntries, &LeaderboardEntry::isPlayer)) {
        leaderboardEntries.push_back(playerEntry);
    }
    // The rank is worked out again because a loaded row brings its stored rank, while its cups now
    // come from the profile.
    SetPlayerRank(RankOf(PlayerCups()));
    GenerateBotsAroundPlayerRankImproved();
    EnsurePlayerAtFixedPosition();
    SaveLeaderboard();
    isInitialized = true;
    StoreSessionTime();
}

void LeaderBoardManager::LoadLeaderboard() {
    leaderboardEntries.clear();
    int count = StoredInt{Keys::Count, 0, 0}.Read();
    if (count > kMostStoredRows) {
        Log::Warning("The stored leaderboard claims {} rows; only the first {} are read.", count, kMostStoredRows);
        count = kMostStoredRows;
    }
    // Stays empty until the first row marked as the player's, so it doubles as the test for a
    // second one.
    LeaderboardRow player;
    for (int i = 0; i < count; ++i) {
        const std::string name = RowKey(i, "Name"), cups = RowKey(i, "Cups"), rank = RowKey(i, "Rank");
        const std::string country = RowKey(i, "Country"), isPlayer = RowKey(i, "IsPlayer");
        if (Prefs::HoldsOtherThan(name, PrefKind::Text)) {
            Log::Warning("The stored \"{}\" is no name; it counts as {}.", name, kDefaultBotName);
        }
        // Missing keys read as their defaults, those of a whole row too. Ranks of 0 and below are what the rows
        // drawn above a player near the top are given.
        auto row =
            std::make_shared<LeaderboardEntry>(Prefs::GetString(name, kDefaultBotName), StoredInt{cups, 0, 0}.Read(),
                                               StoredInt{rank, kUnranked - i}.Read(), false);
        (void)Prefs::GetInt(country, kDefaultCountry);
        if (Prefs::GetInt(isPlayer) == 1) {
            if (player)
                Log::Warning("Row {} of the stored leaderboard is the player's again; it counts as a rival.", i);
            // Must come before player is set: the first marked row becomes the player, and a
            // repeated one becomes a rival, so the board never loads with two players.
            row->isPlayer = !player;
            if (!player) player = row;
        }
        leaderboardEntries.push_back(std::move(row));
    }
    // The profile is the authority on cups, so the stored number is overwritten. If no player row
    // was found, playerEntry is left as it was.
    if (player) {
        playerEntry = player;
        playerEntry->cupPoints = Game::Profile().CupPoint;
    }
}

void LeaderBoardManager::SaveLeaderboard() const {
    Prefs::SetInt(Keys::Initialized, 1);
    if (playerEntry) {
        kStoredRank.Write(playerEntry->rank);
        Prefs::SetInt(Keys::PlayerCountry, int(playerEntry->country));
    }
    // The count is what limits reading, so keys left over from a longer board are ignored.
    Prefs::SetInt(Keys::Count, int(leaderboardEntries.size()));
    for (std::size_t i = 0; i < leaderboardEntries.size(); ++i) {
        const LeaderboardEntry& row = *leaderboardEntries[i];
        Prefs::SetString(RowKey(i, "Name"), row.playerName);
        Prefs::SetInt(RowKey(i, "Cups"), row.cupPoints);
        Prefs::SetInt(RowKey(i, "Rank"), row.rank);
        Prefs::SetInt(RowKey(i, "Country"), int(row.country));
        Prefs::SetInt(RowKey(i, "IsPlayer"), row.isPlayer ? 1 : 0);
    }
    // One flush after the last row, so the whole board is written out together.
    Prefs::Flush();
}

// Replaces the rivals and keeps the player's row. The closing call puts the player in place and
// gives the rivals fresh names and ranks.
void LeaderBoardManager::GenerateBotsAroundPlayerRankImproved() {
    std::erase_if(leaderboardEntries, [](const LeaderboardRow& row) { return !row->isPlayer; });
    const int cups = PlayerCups();
    if (cups <= 0) {
        SetPlayerRank(kUnranked);
        for (int i = 0; i < TOTAL_BOTS; ++i) {
            // The upper bound is exclusive, hence the + 1: newcomers' rivals get 1 to 5 cups.
            const int botCups = Random::Range(1, kMostCupsOfNewcomers + 1);
            leaderboardEntries.push_back(NewBot(botCups, CalculatePlayerRankFromCups(botCups)));
        }
    } else {
        for (int i = 0; i < BOTS_ABOVE_PLAYER; ++i) {
            // Rivals above have 1 to 20 cups more than the player, those below 2 or 3 fewer but at
            // least 1. A player with 100 cups meets 101 to 120 above and 97 or 98 below.
            const int botCups = SaturatingAdd(cups, Random::Range(1, 21));
            leaderboardEntries.push_back(NewBot(botCups, CalculatePlayerRankFromCups(botCups)));
        }
        for (int i = 0; i < BOTS_BELOW_PLAYER; ++i) {
            const int botCups = std::max(1, cups - Random::Range(2, 4));
            leaderboardEntries.push_back(NewBot(botCups, CalculatePlayerRankFromCups(botCups)));
        }
    }
    if (std::ranges::none_of(leaderboardEntries, &LeaderboardEntry::isPlayer)) {
        leaderboardEntries.push_back(playerEntry);
    }
    OrderByCups(leaderboardEntries);
    for (const LeaderboardRow& row : leaderboardEntries) row->rank = CalculatePlayerRankFromCups(row->cupPoints);
    EnsurePlayerAtFixedPosition();
}

// Takes the player out, fills up the rivals and puts the player back, so the row's index depends
// only on whether there are cups: PLAYER_POSITION with them, the last place without.
void LeaderBoardManager::EnsurePlayerAtFixedPosition() {
    if (const auto player = std::ranges::find_if(leaderboardEntries, &LeaderboardEntry::isPlayer);
        player != leaderboardEntries.end()) {
        leaderboardEntries.erase(player);
    }
    const int cups = PlayerCups();
    while (int(leaderboardEntries.size()) < TOTAL_BOTS) {
        // With one cup the range from 1 up to but not including 1 would be empty, so that case is
        // given its value directly.
        const int botCups = cups <= 0   ? Random::Range(1, kMostCupsBelowNewcomer + 1)
                            : cups == 1 ? 1
                                        : Random::Range(1, cups);
        // The rank of 0 is a filler; UpdateSurroundingItems sets the real one.
        leaderboardEntries.push_back(NewBot(botCups, 0));
    }
    if (cups <= 0) {
        SetPlayerRank(kUnranked);
        leaderboardEntries.push_back(playerEntry);
    } else {
        // Inserting at this index needs at least PLAYER_POSITION rivals, which the loop above
        // provides as long as TOTAL_BOTS is no smaller.
        leaderboardEntries.insert(leaderboardEntries.begin() + PLAYER_POSITION, playerEntry);
    }
    UpdateSurroundingItems();
}

// Expects the player at PLAYER_POSITION, or last when without cups. It skips only that index, so
// with another order it would overwrite the player's row with a rival.
void LeaderBoardManager::UpdateSurroundingItems() {
    const int cups = PlayerCups();
    const int rank = playerEntry->rank;
    auto& rows = leaderboardEntries;
    if (cups > 0) {
        int running = cups;
        // Walks outward from the player, so cups rise with each row up and the board is in order
        // without sorting. With 100 cups at rank 400, the next row up gets 101 or 102 cups and
        // rank 399.
        for (int i = PLAYER_POSITION - 1; i >= 0; --i) {
            running = SaturatingAdd(running, Random::Range(1, 3));
            *rows[i] = {GetRandomBotName(), running, rank - PLAYER_POSITION + i, false};
        }
        running = cups;
        for (int i = PLAYER_POSITION + 1; i < int(rows.size()); ++i) {
            // Downward each row loses 1 or 2 cups and stops at 1, so near the bottom several rows
            // can tie while their ranks go on counting.
            running = std::max(1, running - Random::Range(1, 3));
            *rows[i] = {GetRandomBotName(), running, rank + i - PLAYER_POSITION, false};
        }
        return;
    }
    // The last row is the player's and is left out. Adding to i instead of subtracting from the
    // size avoids wrapping below zero on an empty board.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        LeaderboardEntry& row = *rows[i];
        if (row.cupPoints <= 0) row.cupPoints = Random::Range(1, kMostCupsBelowNewcomer + 1);
        // Keeps rivals near the newcomer: 9 cups give 991, while a rival with 100 cups would be at
        // 400 and is held at 970.
        row.rank = std::clamp(CalculatePlayerRankFromCups(row.cupPoints), kBestRankBesideNewcomer, kWorstBotRank);
        row.playerName = GetRandomBotName();
    }
    rows.back()->rank = kUnranked;
}

// Keeps the rivals' names and cups and renews only order and ranks, unlike UpdateSurroundingItems,
// which draws rivals afresh.
void LeaderBoardManager::SortLeaderboard() {
    const int cups = PlayerCups();
    if (cups <= 0) {
        SetPlayerRank(kUnranked);
        std::vector<LeaderboardRow> bots;
        std::ranges::copy_if(leaderboardEntries, std::back_inserter(bots),
                             [](const auto& row) { return !row->isPlayer; });
        OrderByCups(bots);
        const int count = int(bots.size());
        // The rivals take the places just before kUnranked: three of them get 997, 998 and 999,
        // and the player follows as the last row.
        for (int i = 0; i < count; ++i) bots[i]->rank = kUnranked - count + i;
        bots.push_back(playerEntry);
        leaderboardEntries = std::move(bots);
        return;
    }
    SetPlayerRank(CalculatePlayerRankFromCups(cups));
    OrderByCups(leaderboardEntries);
    // Rivals' ranks are spread over a window around the player's, cut off at 1 and at kUnranked.
    const int lower = std::max(1, playerEntry->rank - BOTS_ABOVE_PLAYER);
    const int upper = std::min(kUnranked, playerEntry->rank + BOTS_BELOW_PLAYER);
    const int gaps = std::max(1, int(leaderboardEntries.size()) - 1);
    // Whole places between rivals, at least one. A window from 390 to 410 with 11 rows gives 20 /
    // 10 = 2, so the ranks run 390, 392, 394 and on. The lower limit on gaps prevents a division
    // by zero when the player is alone.
    const int step = std::max(1, (upper - lower) / gaps);
    int current = lower;
    for (const LeaderboardRow& row : leaderboardEntries) {
        if (row->isPlayer) continue;
        row->rank = current;
        // Held at the window's end, so rivals past it share the last rank.
        current = std::min(upper, current + step);
    }
    OrderByCups(leaderboardEntries);
}

// Initialising first guarantees a playerEntry and a rank to compare with. The old rank must be
// read before the cups change.
void LeaderBoardManager::AddPlayerCups(int amount) {
    InitializeLeaderboard();
    previousRank = playerEntry->rank;
    Game::Profile().AddCupPoint(amount);
    // Read back from the profile rather than added up here, so the row shows whatever the profile
    // ended up with.
    playerEntry->cupPoints = Game::Profile().CupPoint;
    SetPlayerRank(RankOf(PlayerCups()));
    newRank = playerEntry->rank;
    EnsurePlayerAtFixedPosition();
    SaveLeaderboard();
    // The board is already saved at this point; without a panel only the display is skipped.
    if (!leaderboardPanel) return;
    // A smaller number is a better rank, so only a climb is animated.
    if (newRank < previousRank) leaderboardPanel->AnimatePlayerRankChange(previousRank, newRank);
    leaderboardPanel->UpdatePlayerCupPoints(PlayerCups());
    // Refreshes just the view that is switched on; the one beside the win panel is asked first.
    if (leaderboardPanel1 && leaderboardPanel1->IsActiveSelf()) {
        leaderboardPanel->SetInfo();
    } else if (leaderboardPanel2 && leaderboardPanel2->IsActiveSelf()) {
        leaderboardPanel->UpdateItemsInfo(leaderboardPanel->items2, *leaderboardPanel->itemsContainer2);
    }
}
