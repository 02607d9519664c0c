/*
 * Watches the height of the player or bike and records a fault once a fall has lasted too long.
 * Check asks Rider whom to watch and Floor for the level, and keeps the start of the fall in
 * `belowSince`. The level is cached until the list of loaded scenes changes.
 */
#include "playtest/FallWatch.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Faults.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"
#include "modes/bike_master/BicycleController.h"

SceneObject* FallWatch::Rider() {
    if (const Player* player = Game::FindPlayer(); player && player->Object().IsActive()) return &player->Object();
    // In Bike Master the player is put away, and a bike rides in its place.
    if (!bike && --framesToLook <= 0) {
        framesToLook = kFramesBetweenLooks;
        if (auto* found = Scenes::FindFirst<PedalkitScripts::BicycleController>()) bike = found->Object();
    }
    return bike ? bike.Get() : nullptr;
}

void FallWatch::Check() {
    const SceneObject* rider = Rider();
    const bool falling = rider && rider->IsActive() && rider->Position().y < Floor() - kBelow;
    if (!falling) {
        // A single frame back above the limit ends the fall, so the next one is timed and told
        // afresh.
        belowSince.reset();
        told = false;
        return;
    }
    if (!belowSince) belowSince = Time::Now();
    // `told` holds it to one fault for each fall.
    if (told || Time::Now() - *belowSince < kSeconds) return;
    told = true;
    std::vector<std::string> names;
    for (const Scene* scene : Scenes::Loaded()) names.push_back(scene->Name());
    const Vec3 at = rider->Position();
    try {
        // Thrown just to be caught below, so that there is a current exception to record; the game
        // goes on.
        throw std::runtime_error(fmt::format(
            "the player has been below the floor of {} (y {:.1f}) for {} s since {:.1f} s in, now at ({:.1f}, "
            "{:.1f}, {:.1f})",
            fmt::join(names, " and "), floor, kSeconds, *belowSince, at.x, at.y, at.z));
    } catch (...) {
        Faults::RecordCurrent(typeid(*this));
    }
}

float FallWatch::Floor() {
    const std::vector<Scene*> loaded = Scenes::Loaded();
    if (std::vector<const Scene*>(loaded.begin(), loaded.end()) == measured) return floor;
    measured.assign(loaded.begin(), loaded.end());
    floor = 0;
    bool any = false;
    for (const Collider* collider : Scenes::FindAll<Collider>()) {
        if (collider->IsTrigger() || !collider->IsStatic()) continue;
        const float bottom = collider->WorldBounds().min.y;
        // The first bottom replaces the 0 instead of being compared with it: bottoms of 5 and 3
        // give 3. Without solid colliders the floor stays 0.
        floor = any ? std::min(floor, bottom) : bottom;
        any = true;
    }
    return floor;
}
