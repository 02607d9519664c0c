// Where in the game an ad was asked for, as the ad views report it to analytics.
#pragma once

#include <string>
#include <string_view>

namespace TZK::Ads::AdPlacement {

// Interstitials.
inline constexpr std::string_view HomeItem = "home_item";
inline constexpr std::string_view Win = "win";
inline constexpr std::string_view Lose = "lose";
inline constexpr std::string_view GoHome = "GoHome";
inline constexpr std::string_view Rating = "rating";
inline constexpr std::string_view BackShop = "back_shop";
inline constexpr std::string_view CommingSoonPanel = "commingsoon_panel";
inline constexpr std::string_view CheckPointCompleted = "check_point_completed";
inline constexpr std::string_view ReplayBikeMaster = "replay_BikeMaster";
inline constexpr std::string_view ReplayIronward = "replay_Ironward";
inline constexpr std::string_view IdleInter = "idle_inter";
/// The ads break names its mode after this.
inline constexpr std::string_view AdsBreak = "AdsBreak";

// Rewarded ads.
inline constexpr std::string_view RewardDouble = "reward_double";
inline constexpr std::string_view BuyShop = "buy_shop";
inline constexpr std::string_view RewardHpJuice = "reward_hp_juice";
inline constexpr std::string_view ChangeSide = "change_side";
inline constexpr std::string_view SkipIronward = "skip_Ironward";
inline constexpr std::string_view ReviveIronward = "revive_Ironward";

// Medium rectangles, beside Win and Lose and the prison's own.
inline constexpr std::string_view Revive = "revive";
inline constexpr std::string_view Setting = "Setting";
inline constexpr std::string_view Leaderboard = "leaderboard";
inline constexpr std::string_view HidderWin = "HidderWin";

/// "AdsBreak" followed by the mode's name.
inline std::string AdsBreakFor(std::string_view gameTypeName) {
    return std::string(AdsBreak) + std::string(gameTypeName);
}

} // namespace TZK::Ads::AdPlacement

namespace AdPlacement = TZK::Ads::AdPlacement;
