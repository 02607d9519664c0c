#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"

/// A list of callbacks, each of which ends with its owner.
template <class... Args> class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        listeners.push_back({owner.Identity(), std::move(callback)});
    }
    /// Removes every callback of that owner.
    void Disconnect(const Tracked& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner.Identity(); });
    }
    void Clear() { listeners.clear(); }

    /// Calls, in order, those that were connected when the call began.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.owner.IsAlive()) listener.callback(args...);
        }
    }

private:
    struct Listener {
        TrackedId owner;
        std::function<void(Args...)> callback;
    };
    std::vector<Listener> listeners;
};
