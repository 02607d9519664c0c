#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace Quoril::Core::Runtime {

/// Base of the events. They stay aggregates: `Raise(AddGoldEvent{.gold = 5})`.
struct GameEvent {};

/// For a component that groups its subscriptions.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
};

/// The one event bus. A handler is a method of a Tracked owner, and its subscription ends with that owner.
class EventManager {
public:
    /// A method that handles events of exactly the class `Event`.
    template <class Class, class Event> using EventDelegate = void (Class::*)(const Event&);

    static EventManager& Instance();

    /// Does nothing if that method of that owner is subscribed already.
    template <class Owner, class Class, class Event>
    void AddListener(Owner& owner, EventDelegate<Class, Event> method) {
        Add(typeid(Event), {KeyOf(owner, method), [&owner, method](const void* event) {
                                (owner.*method)(*static_cast<const Event*>(event));
                            }});
    }
    template <class Class, class Event> void RemoveListener(const Tracked& owner, EventDelegate<Class, Event> method) {
        Remove(typeid(Event), KeyOf(owner, method));
    }

    /// Calls, in order of subscription, the handlers that were subscribed when the raise began. An
    /// exception from one of them ends the delivery and reaches the caller.
    template <class Event> void Raise(const Event& event) { Deliver(typeid(Event), &event); }

    /// How many subscriptions have a living owner.
    int DelegateLookupCount() const;

private:
    using MethodBytes = std::array<std::byte, sizeof(EventDelegate<Tracked, GameEvent>)>;
    struct Key {
        TrackedId owner;
        MethodBytes method;
        bool operator==(const Key&) const = default;
    };
    struct Listener {
        Key key;
        std::function<void(const void*)> call;
    };

    template <class Method> static Key KeyOf(const Tracked& owner, Method method) {
        Key key{owner.Identity()};
        std::memcpy(key.method.data(), &method, sizeof method);
        return key;
    }
    void Add(std::type_index type, Listener listener);
    void Remove(std::type_index type, const Key& key);
    void Deliver(std::type_index type, const void* event);

    std::unordered_map<std::type_index, std::vector<Listener>> delegates;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::EventManager;
using Quoril::Core::Runtime::GameEvent;
using Quoril::Core::Runtime::IEventHandler;
