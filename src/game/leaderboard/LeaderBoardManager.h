// The leaderboard that stands in for a server: the player among 30 made-up rivals, kept in the
// preference store. The manager owns the rows; the panel only shows them. Ranks count from 1, the best.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Forward.h"
#include "game/leaderboard/LeaderboardEntry.h"

class LeaderBoardManager final : public Component {
public:
    static constexpr int BOTS_ABOVE_PLAYER = 20;
    static constexpr int BOTS_BELOW_PLAYER = 10;
    static constexpr int TOTAL_BOTS = 30;
    /// The player's row, below 21 rivals, while the player has cups.
    static constexpr int PLAYER_POSITION = 21;
    /// The rank of a player without cups, and the worst that the board gives.
    static constexpr int kUnranked = 1000;
    /// Rivals gain cups for at most this long away, and only after being away at least 10 minutes.
    static constexpr double kMostHoursAway = 8;
    static constexpr double kLeastSecondsAway = 600;

    struct Keys {
        static constexpr std::string_view Initialized = "LeaderboardInitialized";
        static constexpr std::string_view Count = "LeaderboardCount";
        static constexpr std::string_view RowPrefix = "Leaderboard_";
        static constexpr std::string_view PlayerCountry = "PlayerCountry";
        static constexpr std::string_view PlayerName = "PlayerName";
        static constexpr std::string_view LastSessionTime = "LastSessionTime";
    };

    /// The one way in for cups won: adds them to the profile, ranks the player again and redraws the rivals.
    void AddPlayerCups(int amount);
    /// The rows to show, top first: the board is built on the first call of a run. Rivals whose place
    /// would be above first are left out.
    std::vector<LeaderboardRow> GetLeaderboardEntriesToDisplay();
    /// Takes up cups that reached the profile by another way, such as the outfit shop.
    void UpdatePlayerRankIfNeeded();

    TexturePtr GetCountryFlag() const;
    /// Null when there are no flags.
    TexturePtr GetRandomBotFlag() const;
    std::string GetRandomBotName() const;

    static int CalculatePlayerRankFromCups(int cups);
    /// The cups that a rival of that rank gains while the game is closed.
    static int CalculateBotCupIncrease(int rank, double hours);

    void LoadLeaderboard();
    void SaveLeaderboard() const;
    /// Builds the rows around the player, once a run.
    void InitializeLeaderboard();
    void GenerateBotsAroundPlayerRankImproved();
    void EnsurePlayerAtFixedPosition();
    /// Redraws every rival around the player's row.
    void UpdateSurroundingItems();
    /// Orders the rows by cups, after the rivals gained some.
    void SortLeaderboard();
    /// Lets the rivals gain what they would have while the game was closed.
    void CheckOfflineTime();

    Ref<LeaderBoardPanel> leaderboardPanel;
    /// The panel's two views; the active one is refreshed when cups come.
    Ref<SceneObject> leaderboardPanel1, leaderboardPanel2;
    /// Top first.
    std::vector<LeaderboardRow> leaderboardEntries;
    LeaderboardRow playerEntry;
    double lastSessionTime = 0;
    bool isInitialized = false;
    /// What new rivals' countries are drawn from.
    std::vector<DeviceLanguage> topCountries{
        DeviceLanguage::English,    DeviceLanguage::Chinese,  DeviceLanguage::Spanish, DeviceLanguage::French,
        DeviceLanguage::German,     DeviceLanguage::Japanese, DeviceLanguage::Korean,  DeviceLanguage::Russian,
        DeviceLanguage::Portuguese, DeviceLanguage::Italian,  DeviceLanguage::Arabic,  DeviceLanguage::Hindi};
    bool needsRankAnimation = false;
    int previousRank = 0, newRank = 0;

private:
    void OnCreate() override { CheckOfflineTime(); }
    void OnStart() override;

    /// The player's rank for these cups, with none or fewer counting as unranked.
    static int RankOf(int cups);
    void SetPlayerRank(int rank) const;
    void StoreSessionTime();
    LeaderboardRow NewBot(int cups, int rank) const;
    int PlayerCups() const { return playerEntry->cupPoints; }
};
