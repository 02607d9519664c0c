#pragma once

#include "engine/animation/ParameterId.h"

/// The animator parameters that the player, the bots and the bike share.
namespace AnimatorParameters {

inline constexpr ParameterId JUMP = "Jump";
inline constexpr ParameterId IDLE = "Idle";
inline constexpr ParameterId IS_MOVE = "isMove";
inline constexpr ParameterId IS_JUMP = "isJump";
inline constexpr ParameterId RUN__STATE = "run_state";
inline constexpr ParameterId IS_LADDER = "IsLadder";
inline constexpr ParameterId IS_FLY = "isFly";
inline constexpr ParameterId DEAD = "Dead";
inline constexpr ParameterId CLIMB_UP = "climbUp";
inline constexpr ParameterId WEAPON__TYPE = "weapon_type";
inline constexpr ParameterId IS___BOOM = "is_Boom";
inline constexpr ParameterId IS___CLICK = "is_Click";
inline constexpr ParameterId IS___BASKETBALL = "is_Basketball";
inline constexpr ParameterId IS___WIN = "is_win";
inline constexpr ParameterId IS__ATTACK = "is_attack";
inline constexpr ParameterId WIN = "win";
inline constexpr ParameterId IS_SWIM = "isSwim";
inline constexpr ParameterId SWIMMOVE = "SwimMove";
inline constexpr ParameterId SWIMSTOP = "SwimStop";
inline constexpr ParameterId IS_BASKETBALL = IS___BASKETBALL;
inline constexpr ParameterId Stun = "Stun";
/// Picks the hammer swing whose events speak to a seeker bot instead of the player.
inline constexpr ParameterId IS_BOT = "isBot";

} // namespace AnimatorParameters

/// The layers of the character's controller. Base and Action are always on; the others start at weight 0.
namespace AnimatorLayer {
enum : int { Base, Carry, Bazooka, Action, Rider, Swim, Hammer };
}
