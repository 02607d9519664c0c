#include "framework/core/EventManager.h"

#include <algorithm>

#include "engine/base/Local.h"

namespace Quoril::Core::Runtime {

EventManager& EventManager::Instance() { return Local<EventManager>(); }

void EventManager::Add(std::type_index type, Listener listener) {
    std::vector<Listener>& chain = delegates[type];
    std::erase_if(chain, [](const Listener& old) { return !old.key.owner.IsAlive(); });
    if (std::ranges::find(chain, listener.key, &Listener::key) == chain.end()) chain.push_back(std::move(listener));
}

void EventManager::Remove(std::type_index type, const Key& key) {
    std::erase_if(delegates[type], [&](const Listener& listener) { return listener.key == key; });
}

void EventManager::Deliver(std::type_index type, const void* event) {
    for (const Listener& listener : std::vector(delegates[type])) {
        if (listener.key.owner.IsAlive()) listener.call(event);
    }
}

int EventManager::DelegateLookupCount() const {
    int count = 0;
    for (const auto& [type, chain] : delegates) {
        for (const Listener& listener : chain) count += listener.key.owner.IsAlive();
    }
    return count;
}

} // namespace Quoril::Core::Runtime
