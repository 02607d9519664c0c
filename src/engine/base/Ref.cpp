/*
 * Gives each Tracked thing a slot and that slot's current generation; retiring raises the
 * generation, so every id still held elsewhere stops matching and the slot can be reused.
 */
#include "engine/base/Ref.h"

#include <vector>

#include "engine/base/TypeName.h"

namespace {
struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

// The table outlives every engine, so that a static Ref left by one tests false in the next.
Slots& AllSlots() {
    static Slots slots;
    return slots;
}
} // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(std::uint32_t(slots.generations.size()));
        slots.generations.push_back(1);
        // The push may have moved the array that IsAlive reads through this pointer.
        TrackedId::generations = slots.generations.data();
    }
    identity.index = slots.unused.back();
    identity.generation = slots.generations[identity.index];
    slots.unused.pop_back();
}

void Tracked::Retire() {
    // After an early Retire, the destructor's call ends here, so no slot is listed as unused
    // twice.
    if (!identity.IsAlive()) return;
    Slots& slots = AllSlots();
    ++slots.generations[identity.index];
    slots.unused.push_back(identity.index);
}

void DeadRefError::Throw(const std::type_info& refType, bool wasEverSet) {
    throw DeadRefError(TypeName(refType) + (wasEverSet ? " was used after its target was destroyed" : " is not set"));
}
