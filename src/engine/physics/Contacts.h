#pragma once

#include <compare>
#include <map>
#include <vector>

#include "engine/physics/Proxy.h"

namespace physics {

/// Two colliders that are near each other, at least one of them part of a body. The first is the one
/// with the lower serial.
struct Contact {
    /// Measures the gap again, unless neither has changed.
    void Remeasure(Depth depth);
    /// Whether that side has changed since the gap was measured.
    bool HasChanged(const Proxy& side) const;

    Ref<Collider> first;
    Ref<Collider> second;
    bool trigger = false;
    Gap gap;
    /// Of the first side, seen from the second.
    Vec3 velocity;
    bool touching = false;
    /// The sides have had their enter, and are owed an exit.
    bool announced = false;
    /// Still near each other in this step.
    bool near = false;
    std::uint32_t firstVersion = 0;
    std::uint32_t secondVersion = 0;
    Depth measuredDepth = Depth::Skip;
};

/// Remembers who is near whom from step to step, and tells the components what has changed.
class Contacts {
public:
    /// Notes that two colliders are near each other in this step.
    void Note(Proxy& one, Proxy& another);
    /// The noted contacts, by their serials. Those that were not noted again stop touching.
    const std::vector<Contact*>& FinishNoting();
    /// Delivers every exit, then every enter and stay.
    void Announce();
    /// Gives its exits at once to those who touch a collider that is being destroyed.
    void TakeLeave(const Collider& leaving);

private:
    /// A collider that goes live again, or becomes a trigger, starts new contacts.
    struct Key {
        std::uint32_t first;
        std::uint32_t second;
        bool trigger;
        auto operator<=>(const Key&) const = default;
    };

    std::map<Key, Contact> contacts;
    std::vector<Contact*> noted;
};

} // namespace physics
