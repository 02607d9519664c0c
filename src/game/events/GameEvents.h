// The events that cross between the hub, the player and the modes.
#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/EventManager.h"
#include "game/data/GameEnums.h"

struct AddGoldEvent : GameEvent {
    /// The change, not the total.
    int gold = 0;
    Ref<SceneObject> source;
};

struct AddCupEvent : GameEvent {
    int cup = 0;
    Ref<SceneObject> source;
};

struct SettingChangeEvent : GameEvent {
    SettingChangeEvent(SettingType settingType, int value) : settingType(settingType), value(value) {}
    SettingType settingType;
    /// 1 for on.
    int value;
};

struct OutFitChangeEvent : GameEvent {
    OutFitChangeEvent(AccessoryType type, int id) : type(type), id(id) {}
    AccessoryType type;
    int id;
};

struct OutFitPreviewEvent : GameEvent {
    OutFitPreviewEvent(AccessoryType type, int id) : type(type), id(id) {}
    AccessoryType type;
    int id;
};

struct BoosterEvent : GameEvent {
    BoosterEvent(BoosterType boosterType, bool use) : boosterType(boosterType), use(use) {}
    BoosterType boosterType;
    /// True when the booster starts, false when it ends.
    bool use;
};

struct GameWinEvent : GameEvent {};
struct PlayerDieEvent : GameEvent {};

struct BlockDropEvent : GameEvent {};
struct ColorBlockRunReadyEvent : GameEvent {};
struct DoneSpawnBlockEvent : GameEvent {};
struct ColorBlockCoolDownUpdateEvent : GameEvent {
    /// Seconds left.
    int Time = 0;
};

struct CheckPointCompleteBikeEvent : GameEvent {
    explicit CheckPointCompleteBikeEvent(int checkpoint) : checkpoint(checkpoint) {}
    int checkpoint;
};

namespace Lockbreak_reskin {

struct CheckPointCompleteEvent : GameEvent {
    explicit CheckPointCompleteEvent(int checkpoint) : checkpoint(checkpoint) {}
    int checkpoint;
};

/// A life starts again at that checkpoint: what lies ahead of it resets.
struct ReplayEvent : GameEvent {
    explicit ReplayEvent(int check_point) : check_point(check_point) {}
    int check_point;
};

struct BotDieEvent : GameEvent {};

} // namespace Lockbreak_reskin

using Lockbreak_reskin::BotDieEvent;
using Lockbreak_reskin::CheckPointCompleteEvent;
using Lockbreak_reskin::ReplayEvent;
