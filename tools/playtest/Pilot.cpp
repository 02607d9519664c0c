#include "playtest/Pilot.h"

#include <map>

namespace {
// Filled before main by the pilots' static initializers; only tests change it later. It holds no game state.
std::map<GameType, Pilots::Maker>& Registry() {
    static std::map<GameType, Pilots::Maker> makers;
    return makers;
}
} // namespace

Pilots::Maker Pilots::Register(GameType type, Maker make) {
    std::map<GameType, Maker>& makers = Registry();
    const auto found = makers.find(type);
    const Maker replaced = found == makers.end() ? nullptr : found->second;
    if (make) {
        makers[type] = make;
    } else {
        makers.erase(type);
    }
    return replaced;
}

std::unique_ptr<Pilot> Pilots::Make(GameType type) {
    const auto found = Registry().find(type);
    return found == Registry().end() ? nullptr : found->second();
}
