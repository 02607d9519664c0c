// The town's own set-up: where the player starts, the groups of walkers and swimmers, and the traffic,
// which the spawner fills one car at a time.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class NavMeshSurface;

class MapSetUp final : public Component {
public:
    static constexpr int maxCarCount = 10;
    static constexpr float kStartDelay = 0.25f;

    /// Puts the player at its start, and starts the bots and the traffic.
    void Initialize();
    /// Schedules the next car, until there are ten.
    void RandomPos();
    void SpawnCar();
    /// Gives every car back to the pool; the count stays, so that a visit has no more than ten.
    void ReturnAllCarsToPool();

    std::vector<Ref<SceneObject>> listPosCarMove, listPosGardenMove;
    std::vector<Ref<SceneObject>> spawnedCars;
    std::vector<Ref<SceneObject>> BotGroup;
    int lastRandomPos = -1;
    int carCount = 0;
    Ref<SceneObject> posSpawnPlayer;
    /// The mesh of the roads, which the cars drive on.
    Ref<NavMeshSurface> roads;

private:
    void OnStart() override;
    void OnDisable() override;
};

/// Shows the HUD when the town wakes.
class MapHaven final : public Component {
    void OnCreate() override;
};
