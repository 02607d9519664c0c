/*
 * Passes each event name that a clip sends to the receivers connected under it. Connect refuses a
 * name outside kEvents, so a misspelt one throws at setup instead of leaving a receiver that is
 * never called.
 */
#include "game/player/AnimationEvent.h"

#include <stdexcept>

void AnimationEvent::Connect(std::string_view event, const Tracked& owner, std::function<void()> receiver) {
    if (std::ranges::find(kEvents, event) == kEvents.end()) {
        throw std::invalid_argument("no clip sends the event " + std::string(event));
    }
    receivers[std::string(event)].Connect(owner, std::move(receiver));
}

void AnimationEvent::OnMessage(std::string_view event) {
    const auto found = receivers.find(event);
    if (found != receivers.end()) found->second();
}
