#include "playtest/Pilot.h"

#include <map>

namespace {
// Filled before main by the pilots' static initializers, and never changed after: it holds no game state.
std::map<GameType, Pilots::Maker>& Registry() {
    static std::map<GameType, Pilots::Maker> makers;
    return makers;
}
} // namespace

bool Pilots::Register(GameType type, Maker make) { return Registry().insert_or_assign(type, make).second; }

std::unique_ptr<Pilot> Pilots::Make(GameType type) {
    const auto found = Registry().find(type);
    return found == Registry().end() ? nullptr : found->second();
}
