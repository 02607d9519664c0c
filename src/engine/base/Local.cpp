/*
 * Holds Local's values in order of creation and destroys them from the back.
 */
#include "engine/base/Local.h"

#include <vector>

namespace {
struct Entry {
    std::shared_ptr<void> value;
    void (*forget)();
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

void LocalStore::Keep(std::shared_ptr<void> value, void (*forget)()) {
    Entries().push_back({std::move(value), forget});
}

void LocalStore::Clear() {
    while (!Entries().empty()) {
        // The entry leaves the list first, since a destructor may call Local and add another,
        // which the loop then clears too.
        Entry entry = std::move(Entries().back());
        Entries().pop_back();
        entry.value.reset();
        entry.forget();
    }
}
