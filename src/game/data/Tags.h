// Every tag and layer of the game, each spelled once.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Tag {
// Taken from the engine's constant, so the two cannot drift apart.
inline constexpr std::string_view Untagged = SceneObject::kUntagged;
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view Ladder = "Ladder";
inline constexpr std::string_view TrapTele = "TrapTele";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Bot = "Bot";
inline constexpr std::string_view ObjBreakPickAxe = "ObjBreakPickAxe";
// ObjBreakPickAxe begins with the same text, so tags must be compared whole; a prefix test for
// this one would match both.
inline constexpr std::string_view ObjBreak = "ObjBreak";
inline constexpr std::string_view Trap = "Trap";
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view Action = "Action";
inline constexpr std::string_view Weapon = "Weapon";
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view Lava = "Lava";
inline constexpr std::string_view Kill = "Kill";
inline constexpr std::string_view Checkpoint = "Checkpoint";
inline constexpr std::string_view Gate = "Gate";
inline constexpr std::string_view Destination = "Destination";
// A tag of its own, not a kind of Ground: a comparison with Ground does not match it.
inline constexpr std::string_view GroundDie = "GroundDie";
inline constexpr std::string_view Block = "Block";
inline constexpr std::string_view FixedBlock = "FixedBlock";
// HammerPlayer below is a separate tag, so code that should react to both has to test for both.
inline constexpr std::string_view Hammer = "Hammer";
inline constexpr std::string_view Basketball = "Basketball";
inline constexpr std::string_view ObjTransform = "ObjTransform";
inline constexpr std::string_view Missile = "Missile";
inline constexpr std::string_view HammerPlayer = "HammerPlayer";
} // namespace Tag

/// `MaskOf(Layer::Ground, Layer::Stair)` makes a mask of them.
namespace Layer {
// The values count up from 0 and are ints, unlike the tags, which are text. Inserting a layer in
// the middle renumbers those after it: one placed behind Stair, 9, would move Other from 10 to 11.
// Any number stored outside the code would then mean another layer.
enum : int {
    Default,
    TransparentFX,
    Ignore_Raycast,
    Ground,
    Water,
    UI,
    Ladder,
    // Several names occur both here and in Tag. Layer::Player is the number 7 and Tag::Player is
    // text, so neither can stand in for the other.
    Player,
    Bot,
    Stair,
    Other,
    BotDamgeable,
    Boss,
    BlockPickAxe,
    BotToilet,
    HealBox,
    cantBuild,
    Ally,
    ObjUse,
    ObjMorph,
    BotHidder,
    Hammer,
    // The value here is 22, which makes Preview 23 and Crown 24.
    BoxCheck,
    /// What only the shop's preview camera sees.
    Preview,
    /// Leaves and canopies: walkers pass through them, and only the camera keeps out of them.
    Crown,
};
} // namespace Layer
