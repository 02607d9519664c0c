// The receiving end of the events that the character's clips send by name. What an event does belongs to
// the part whose action it times (a weapon, the basketball, the hammer), which connects to it here.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Lockbreak_reskin {

class AnimationEvent final : public Component {
public:
    /// Every event that the clips of content/clips/character_actions.json send.
    static constexpr std::array<std::string_view, 18> kEvents{
        "StartAttack",     "EndAttack",         "StartShootBasketball", "FinishShootBasketball", "OpenHammer",
        "CloseHammer",     "StartPlayerAttack", "EndPlayerAttack",      "ActiveTrail",           "DeactiveTrail",
        "BotActiveTrail",  "BotDeactiveTrail",  "ActiveEffectHitBot",   "DeactiveEffectHitBot",  "StartAttackBot",
        "ActiveHammerUse", "DeactiveHammerUse", "EndAttackBot",
    };

    /// What happens when a clip sends `event`, one of kEvents; it ends with `owner`.
    void Connect(std::string_view event, const Tracked& owner, std::function<void()> receiver);
    /// An event that nothing listens to does nothing.
    void OnMessage(std::string_view event) override;

private:
    std::map<std::string, Signal<>, std::less<>> receivers;
};

} // namespace Lockbreak_reskin

using Lockbreak_reskin::AnimationEvent;
