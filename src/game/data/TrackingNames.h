// The names under which the game reports to analytics.
#pragma once

namespace TrackingEvent {
// The text is what gets reported, not the constant's name: renaming a constant changes no report,
// while changing its text starts a separate event.
inline constexpr const char* PLAY_LEVEL = "play_level";
inline constexpr const char* FINISH_LEVEL = "finish_level";
inline constexpr const char* RETRY_LEVEL = "retry_level";
inline constexpr const char* REVIVE = "revive";
inline constexpr const char* SKIP = "skip";
inline constexpr const char* GAME_SELECT = "game_select";
inline constexpr const char* LOSE_LEVEL = "lose_level";
// The reported text differs from the constant's name, so look for Reward in the reports.
inline constexpr const char* DOUBLE_GOLD = "Reward";
inline constexpr const char* BOOSTER = "Booster";
inline constexpr const char* SHOP_BUY = "shop_buy";
inline constexpr const char* WING_REWARD = "wing_reward";
inline constexpr const char* BUILD_ITEM = "build_item";
inline constexpr const char* check_point_complete = "check_point_complete";
// The same text as the parameter die below, but this one names an event.
inline constexpr const char* die_at_check_point = "die";
} // namespace TrackingEvent

namespace TrackingParamater {
inline constexpr const char* WIN = "win";
inline constexpr const char* LOSE = "lose";
inline constexpr const char* LEVEL = "level";
inline constexpr const char* GAME_TYPE = "game";
inline constexpr const char* BOOSTER_TYPE = "booster_type";
inline constexpr const char* TYPE = "type";
inline constexpr const char* ID = "id";
inline constexpr const char* check_point = "check_point";
inline constexpr const char* die = "die";
// A second name for the same key, so a value reported under either lands in one parameter.
inline constexpr const char* booster_type = BOOSTER_TYPE;
} // namespace TrackingParamater

namespace RemoteConfigParameters {
inline constexpr const char* is_ios = "is_ios";
} // namespace RemoteConfigParameters
