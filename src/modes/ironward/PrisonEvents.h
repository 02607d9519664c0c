// The prison's own events, which its props raise and hear.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "framework/core/EventManager.h"
#include "game/events/GameEvents.h"

namespace Lockbreak_reskin {

// CheckPointCompleteEvent, ReplayEvent and BotDieEvent are in game/events: other modes hear them too.

/// A line for the banner.
struct MessageEvent : GameEvent {
    MessageEvent(std::string message, float r, float g, float b, float a)
        : message(std::move(message)), color{r, g, b, a} {}
    std::string message;
    Color color;
};

struct TrapSoundEvent : GameEvent {
    explicit TrapSoundEvent(bool EnableSound) : EnableSound(EnableSound) {}
    bool EnableSound;
};
struct OutLineEvent : GameEvent {
    explicit OutLineEvent(bool IsEnabled) : IsEnabled(IsEnabled) {}
    bool IsEnabled;
};
struct PlayeVideoEvent : GameEvent {
    explicit PlayeVideoEvent(bool ShouldPlay) : ShouldPlay(ShouldPlay) {}
    bool ShouldPlay;
};
struct SensorEvent : GameEvent {
    bool state = false;
};
struct StartGameEvent : GameEvent {
    int level = 0;
};
struct ItemEvent : GameEvent {};

/// Raises an event on the one bus.
template <class Event> void Announce(const Event& event) { EventManager::Instance().Raise(event); }

} // namespace Lockbreak_reskin
