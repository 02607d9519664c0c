/*
 * Remembers pairs of colliders from one step to the next and turns changes into enter, stay and
 * exit callbacks. Note marks the near pairs, FinishNoting gathers them and ends the touch of the
 * others, and Announce makes the calls and drops the pairs that were not noted again. They must
 * run in that order, since Announce clears the marks that Note sets.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/BodyState.h"

namespace physics {
namespace {

struct Callbacks {
    void (Component::*trigger)(Collider&);
    void (Component::*solid)(const Collision&);
};
constexpr Callbacks kEnter{&Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Callbacks kStay{&Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Callbacks kExit{&Component::OnTriggerExit, &Component::OnCollisionExit};

void TellSide(const Contact& contact, bool toFirst, const Callbacks& callbacks) {
    if (!contact.first || !contact.second) return;
    // The normal is stored as `first` sees it and the velocity as `second` does, so each side gets
    // one of them turned round.
    const float sign = toFirst ? 1 : -1;
    const Collision collision{*(toFirst ? contact.second : contact.first), *(toFirst ? contact.first : contact.second),
                              contact.gap.point, contact.gap.normal * sign, contact.velocity * -sign};
    const auto call = [&](Component& component) {
        contact.trigger ? (component.*callbacks.trigger)(collision.other) : (component.*callbacks.solid)(collision);
    };
    SceneObject& object = collision.own.Object();
    // Held as a Ref because the first round of callbacks may destroy the body before it is told
    // itself.
    const Ref<Rigidbody> body = collision.own.Body();
    if (object.IsActive()) object.Notify(std::ref(call));
    if (body && &body->Object() != &object && body->Object().IsActive()) body->Object().Notify(std::ref(call));
}

void Tell(const Contact& contact, const Callbacks& callbacks) {
    TellSide(contact, /*toFirst=*/true, callbacks);
    TellSide(contact, /*toFirst=*/false, callbacks);
}

bool IsLive(const Ref<Collider>& collider) { return collider && collider->IsLive(); }

void WakeBodyOf(const Ref<Collider>& collider) {
    if (collider && Proxy::Of(*collider).body) Proxy::Of(*collider).body->Wake();
}

} // namespace

void Contact::Remeasure(Depth depth) {
    const Proxy &one = Proxy::Of(*first), &another = Proxy::Of(*second);
    // The depth is stored whatever the outcome. With the same depth and both versions unchanged,
    // the last gap still holds.
    if (std::exchange(measuredDepth, depth) == depth && !HasChanged(one) && !HasChanged(another)) return;
    gap = Measure(one.volume, another.volume, depth);
    firstVersion = one.version;
    secondVersion = another.version;
}

bool Contact::HasChanged(const Proxy& side) const {
    return side.version != (&side.collider == first.Get() ? firstVersion : secondVersion);
}

void Contacts::Note(Proxy& one, Proxy& another) {
    // One order gives a pair one key: serials 7 and 3 become (3, 7).
    if (one.serial > another.serial) return Note(another, one);
    const bool trigger = one.collider.IsTrigger() || another.collider.IsTrigger();
    // The trigger flag is part of the key, so when a pair turns from solid to trigger, the old
    // contact ends and a new one begins.
    const auto [place, isNew] = contacts.try_emplace({one.serial, another.serial, trigger});
    if (isNew) place->second = {one.collider, another.collider, trigger};
    place->second.near = one.everTouched = another.everTouched = true;
}

const std::vector<Contact*>& Contacts::FinishNoting() {
    noted.clear();
    for (auto& [key, contact] : contacts) {
        if (contact.near) {
            noted.push_back(&contact);
        } else if (std::exchange(contact.touching, false) && !contact.trigger) {
            // Whatever rested on the other side may now have to fall, which it would not do
            // asleep.
            WakeBodyOf(contact.first);
            WakeBodyOf(contact.second);
        }
    }
    return noted;
}

// A callback may switch off or destroy anything, but no contact is added or dropped while they run.
void Contacts::Announce() {
    for (auto& [key, contact] : contacts) {
        // The flag is cleared before the call, so a callback that destroys a side does not cause a
        // second exit through TakeLeave.
        if (!contact.touching && std::exchange(contact.announced, false)) Tell(contact, kExit);
    }
    for (Contact* contact : noted) {
        if (!contact->touching || !IsLive(contact->first) || !IsLive(contact->second)) continue;
        // A touch that lasts three steps gives enter, stay, stay, and then an exit.
        Tell(*contact, std::exchange(contact->announced, true) ? kStay : kEnter);
    }
    for (auto place = contacts.begin(); place != contacts.end();) {
        place = std::exchange(place->second.near, false) ? std::next(place) : contacts.erase(place);
    }
}

void Contacts::TakeLeave(const Collider& leaving) {
    // Nothing is erased here, as a callback from inside one of Announce's loops may lead to this.
    for (auto& [key, contact] : contacts) {
        const bool involved = contact.first.Get() == &leaving || contact.second.Get() == &leaving;
        if (involved && std::exchange(contact.announced, false)) Tell(contact, kExit);
    }
}

} // namespace physics
