/*
 * Keeps a list of named actions and finds them by a linear search on the name. The constructor
 * enters two working actions and then the five mode names with empty ones, so a later Bind fills
 * an entry in place and the order of the list stays the same. Run tells whether the name is in the
 * list, not whether an action ran.
 */
#include "game/manager/DebugOptions.h"

#include "engine/base/Local.h"
#include "game/manager/Game.h"
#include "services/ads/AdManager.h"

namespace {
constexpr int kFreeGold = 100;
} // namespace

DebugOptions& DebugOptions::Current() { return Local<DebugOptions>(); }

DebugOptions::DebugOptions() {
    Add("NoAds", NoAds);
    Add("AddGold", AddGold);
    for (const std::string_view mode :
         {NextCheckpointSV, ReloadCheckpointSV, NextCheckPointIronward, NextCheckpointBike, BackCheckpointBike}) {
        Add(std::string(mode), {});
    }
}

void DebugOptions::Bind(std::string_view name, std::function<void()> action) {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    // An unknown name goes to the end of the list. The search stops at the first match, so a
    // second entry of the same name would never be reached.
    if (entry == entries.end()) return Add(std::string(name), std::move(action));
    entry->action = std::move(action);
}

bool DebugOptions::Run(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry != entries.end() && entry->action) entry->action();
    return entry != entries.end();
}

void DebugOptions::NoAds() { AdManager::Instance->OnFake(true, true, true, true); }
void DebugOptions::AddGold() { Game::Profile().AddGold(kFreeGold); }
