/*
 * Starts the town a short moment after the scene: the player goes to its spawn point, the bot
 * groups are switched on and the road begins to fill. Traffic grows through a chain of timers, in
 * which RandomPos schedules SpawnCar and SpawnCar calls RandomPos again until carCount reaches the
 * limit. The scene's builder has to fill listPosCarMove, BotGroup, roads and posSpawnPlayer before
 * the start delay runs out.
 */
#include "modes/craft_haven/MapSetUp.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/Traffic.h"
#include "modes/craft_haven/ui/CraftHavenPanel.h"

namespace {
/// A car picks a way point other than the one it stands on, and other than its last target.
constexpr std::size_t kFewestCarPoints = 3;
} // namespace

void MapSetUp::OnStart() {
    DelayedCall(kStartDelay, [this] { Initialize(); });
}

// The spawn timers carry this component as their id, so a pending one is dropped here instead of
// calling SpawnCar on a disabled component.
void MapSetUp::OnDisable() { Tween::Kill(*this); }

void MapSetUp::Initialize() {
    // Comes before any car is spawned, because CarBotState::WayPoints reaches the way points
    // through visit->mapSetUp.
    if (CraftHavenController* visit = CraftHavenController::Instance.Get()) visit->mapSetUp = *this;
    if (posSpawnPlayer) {
        Game::Player().PlaceAt(posSpawnPlayer->LocalPosition(), posSpawnPlayer->LocalEuler().y);
        FollowPlayer::Instance->ResetCam(posSpawnPlayer->LocalEuler());
    }
    if (listPosCarMove.empty()) return Log::Error("listPosCarMove is empty!");
    const bool isIos = Game::Config().IsIos;
    for (const Ref<SceneObject>& group : BotGroup) {
        if (group) group->SetActive(!isIos);
    }
    if (listPosCarMove.size() < kFewestCarPoints) {
        return Log::Error("The traffic needs {} way points, and has {}: no car drives.", kFewestCarPoints,
                          listPosCarMove.size());
    }
    if (!isIos) RandomPos();
}

void MapSetUp::RandomPos() {
    // With 9 cars one more is scheduled; with 10 the chain ends.
    if (carCount >= maxCarCount) return;
    Tweens().DelayedCall(Random::Range(2.0f, 4.0f), [this] { SpawnCar(); }).SetId(*this);
}

void MapSetUp::SpawnCar() {
    const int count = int(listPosCarMove.size());
    // Drawn again while it equals the last start point, so that two cars in a row do not appear on
    // the same spot. The loop needs at least two points to end, which Initialize has checked.
    int index = Random::Range(0, count);
    while (index == lastRandomPos) index = Random::Range(0, count);
    lastRandomPos = index;
    const SceneObject& point = *listPosCarMove[std::size_t(index)];
    CarBotState& car = Game::Pool().InstantiateCarBotState();
    car.navAgent->surface = roads;
    car.Object().SetLocalPosition(point.Position());
    car.Object().SetLocalRotation(point.Rotation());
    ++carCount;
    spawnedCars.emplace_back(car.Object());
    RandomPos();
}

void MapSetUp::ReturnAllCarsToPool() {
    for (const Ref<SceneObject>& car : spawnedCars) {
        if (!car) continue;
        // The path is cleared while the car is still out of the pool and its agent may be on the
        // mesh.
        if (CarBotState* traffic = car->Find<CarBotState>()) traffic->ResetState();
        Game::Pool().DestroyCarBotState(*car);
    }
    spawnedCars.clear();
}

void MapHaven::OnCreate() {
    if (IGCraftHavenPanel* hud = Game::Ui().igCraftHavenPanel.Get()) hud->SetInfo();
}
