#pragma once

#include <functional>
#include <memory>

#include "framework/core/Singleton.h"
#include "game/data/NameAiCollectionData.h"
#include "game/data/ShopData.h"
#include "game/data/SpriteCollection.h"
#include "game/manager/Game.h"

class FlagDataCollection;
namespace TZK::Ads {
struct AdsRevPaidEvent;
}

/// Owns the player's progress and every table for the whole run.
class GameManager final : public Singleton<GameManager> {
public:
    static constexpr SingletonAttribute kSingleton{"GameManager", true};
    static constexpr std::string_view kRankKey = "PlayerLeaderboardRank";
    static constexpr int kUnranked = 1000;
    static constexpr int kFramesPerSecond = 60;

    /// Reads the tables.
    GameManager();
    ~GameManager() override;

    void AddGold(int amount) { PlayerProfile->AddGold(amount); }
    // These fly the reward in, and add it when it lands.
    void AddGoldFx(int gold);
    /// Then calls `onComplete`, unless its owner is gone or the game is closing.
    void AddGoldFx(int gold, const Tracked& owner, std::function<void()> onComplete);
    void AddGoldFX_Haven(int gold);
    void AddCupFx(int cup);

    void SetLevelToiletWar(int level);
    /// The rank that the leaderboard last stored.
    static int GetRank();
    void SetBlockMode(BlockMode mode) { CurrentBlockMode = mode; }

    // The level of the next game of Color Block Run, drawn once and kept until cleared; null without levels.
    // That mode defines the draws.
    const ColorBlockLevelInfo* GetRandomLevel();
    const ColorDropInfo* GetRandomDropLevel();
    const ColorBlockLevelInfo* GetCachedRandomLevel() const { return cachedRandomLevel; }
    const ColorDropInfo* GetCachedRandomDropLevel() const { return cacheColorDrop; }
    void ClearCachedRandomLevel() { cachedRandomLevel = nullptr; }
    void ClearCachedRandomDropLevel() { cacheColorDrop = nullptr; }

    void VerifyProfileIOS();
    void UsingCharactorIos();
    /// Reports a paid ad to the attribution service.
    void AdsRevPaidEventCallback(const TZK::Ads::AdsRevPaidEvent& e);

    void OnAppFocus(bool hasFocus) override;
    void OnAppQuit() override;

    std::unique_ptr<::PlayerProfile> PlayerProfile;
    std::unique_ptr<::Pool> Pool;
    std::unique_ptr<::GameConfig> GameConfig;
    ::ShopData ShopData;
    ::SpriteCollection SpriteCollection;
    NameAiCollectionData rawNameAI;
    std::unique_ptr<::FlagDataCollection> FlagDataCollection;
    BlockMode CurrentBlockMode = BlockMode::none;

    // Set by their modes.
    std::shared_ptr<::ColorDropData> ColorDropData;
    std::shared_ptr<::ColorBlockRunData> ColorBlockRunData;
    std::shared_ptr<RawDataItemData> rawDataItemData;
    std::shared_ptr<RawDataCarData> rawDataCarData;

private:
    void Init() override;
    void OnStart() override;

    const ColorBlockLevelInfo* cachedRandomLevel = nullptr;
    const ColorDropInfo* cacheColorDrop = nullptr;
};
