#pragma once

#include <functional>
#include <memory>

#include "framework/core/Singleton.h"
#include "game/data/NameAiCollectionData.h"
#include "game/data/ShopData.h"
#include "game/data/SpriteCollection.h"
#include "game/manager/Game.h"

/// Owns the player's progress and every table for the whole run.
class GameManager final : public Singleton<GameManager> {
public:
    static constexpr SingletonAttribute kSingleton{"GameManager", true};
    static constexpr std::string_view kRankKey = "PlayerLeaderboardRank";
    static constexpr int kUnranked = 1000;

    /// Reads the tables.
    GameManager();
    ~GameManager() override;

    void AddGold(int amount) { PlayerProfile->AddGold(amount); }
    void SetLevelToiletWar(int level);
    /// The rank that the leaderboard last stored.
    static int GetRank();
    void SetBlockMode(BlockMode mode) { CurrentBlockMode = mode; }

    void OnAppFocus(bool hasFocus) override;
    void OnAppQuit() override;

    std::unique_ptr<::PlayerProfile> PlayerProfile;
    std::unique_ptr<::Pool> Pool;
    ::ShopData ShopData;
    ::SpriteCollection SpriteCollection;
    NameAiCollectionData rawNameAI;
    BlockMode CurrentBlockMode = BlockMode::none;

private:
    void Init() override;
};
