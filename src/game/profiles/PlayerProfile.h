#pragma once

#include "engine/scene/SceneObject.h"
#include "game/data/GameEnums.h"
#include "game/profiles/CraftHavenProfiler.h"
#include "game/profiles/ModeProfiles.h"
#include "game/profiles/ShopProfile.h"

/// All stored progress. The fields are the live values; making the profile reads them from the store.
class PlayerProfile {
public:
    struct PlayerProfileParamater {
        static constexpr std::string_view Gold = "gold";
        static constexpr std::string_view Cup = "cup";
    };

    explicit PlayerProfile(const ShopData& shopData);

    /// Raises AddGoldEvent and saves. A change that would leave less than nothing is refused.
    void AddGold(int amount, SceneObject* source = nullptr);
    /// Raises AddCupEvent and saves. Cups won in play go through the leaderboard, which calls this.
    void AddCupPoint(int amount, SceneObject* source = nullptr);
    /// Whether AddGold would take that change: pass a price as a negative amount.
    bool CheckGold(int amount) const;
    /// The level or checkpoint that analytics reports for the mode.
    int GetLevel(GameType type) const;
    /// Writes everything but the outfits and the furniture, which save themselves.
    void Save() const;

    int Gold;
    int CupPoint;
    LavaMode::LMProfile LavaModeProfile;
    ::SkyvaultProfile SkyvaultProfile;
    ::IronwardProfile IronwardProfile;
    ::ShopProfile ShopProfile;
    ::ToiletWarProfile ToiletWarProfile;
    ::CraftHavenProfiler CraftHavenProfiler;
    ::ColorRunProfiler ColorRunProfiler;
    ::BikeMasterProfile BikeMasterProfile;
};
