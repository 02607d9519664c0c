// The enumerations that the hub and the modes share. Their member names are data: they are sent to
// analytics and form stored keys and ad placements, so never rename one.
#pragma once

#include <cstdint>

enum class GameType : std::uint8_t {
    None,
    Skyvault,
    LavaMode,
    Ironward,
    CraftHaven,
    ToiletWar,
    ColorRun,
    HideAndSeek,
    BikeMaster,
};

enum class SoundName {
    None,
    SfxClickButton,
    SfxdoorOpen,
    SfxBreakDoor,
    SfxBoom,
    SfxCollectItem,
    SfxButtonDoor,
    SfxSlideGate,
    SfxCheckpoint,
    SfxExplosion,
    SfxWin,
    SfxLose,
    SfxDie,
    SfxAttack,
    SfxJump,
    SfxColorBlockDown,
    SfxColorBlockCountDown,
    SfxLavaBurn,
    SfxReadyGo,
};

enum class MusicType : std::uint8_t {
    Default,
    Boss,
    Lava,
    ToiletWar,
    CraftHaven,
    ColorBlockRun,
    Ironward,
    Home,
    Skyvault,
    BikeMaster,
};

/// The slots of an outfit. A Premium outfit other than number 0 replaces all the others.
enum class AccessoryType : std::uint8_t { Premium, Hair, Hat, Face, Bag, Shirt, Trousers, Skin };

enum class SettingType : std::uint8_t { Sound, Music };

enum class BoosterType : std::uint8_t { none, jetpack, shield, doubleUp, speedUp, Spring, Wings, WildGrowth, Umbrella };

/// What a death opens.
enum class PopupType : std::uint8_t { None, Revive, Skip, NoSkip, Lose };

enum class WeaponType : std::uint8_t { None, Spoon, BazookaFruit, BazookaRoket, Robot, Pickaxe };

enum class CarryItemType : std::uint8_t { None, Box, Ladder };

/// The variants of Color Block Run.
enum class BlockMode : std::uint8_t { ColorRun, ColorDrop, none };

enum class CheckPointState : std::uint8_t { none, completed };

/// What a bot is doing.
enum class StateEnemy { Idle, Run, Jump, Death, Climbing, Attack };
