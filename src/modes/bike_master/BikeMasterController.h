// The Bike Master course, while its scene is loaded: it keeps one bike on the hub scene at the saved
// checkpoint, and replaces it a moment after each death. The shared player is hidden meanwhile. The
// mode has no round end: the last checkpoint pays and sends the rider back to the start.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Sequence.h"
#include "game/manager/GameBase.h"

struct BikeDieEvent;
class CheckPointControllerBike;
class PlayerBike;
namespace PedalkitScripts {
class BicycleController;
}

class BikeMasterController final : public GameBase<BikeMasterController> {
public:
    static constexpr float kSpawnDelay = 0.1f;
    static constexpr float kShowControlsDelay = 0.2f;
    static constexpr int kStabiliserCheckpoints[] = {11, 17};

    BikeMasterController() : GameBase(GameType::BikeMaster) {}

    void SetInfo() override { GameBase::SetInfo(); }
    void LoadGame() override;
    void StartGame() override { GameBase::StartGame(); }

    void OnPlayerDied(const BikeDieEvent& event);
    void DestroyPlayer();
    /// Only the first checkpoint of a visit opens the ads break.
    void ShowBreakAds(int amount);
    void ExitBikeMasterMode();
    /// The way home: ends a flight, takes the bike away for good, and frees the joystick.
    void Leave();
    /// The rider's death, which goes on after its bike is gone.
    void StartDeath(Vec3 at);
    /// Whether the stabilisers are on from that checkpoint to the next.
    static bool HasStabilisers(int checkPoint);

    /// Null between a death and the respawn.
    PedalkitScripts::BicycleController* Bike() const { return bicycleController.Get(); }

    Ref<PedalkitScripts::BicycleController> bicycleController;
    Ref<PlayerBike> playerBike;
    Ref<CheckPointControllerBike> checkPointControllerBike;
    bool isCanShowAds = true;
    float timeShowAds = 30;
    ObjectTemplate bikeTemplate;

private:
    void Init() override { GameBase::Init(); }
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    Sequence SpawnPlayer();
    Sequence Death(Vec3 at);

    bool isPlayingDeathSound = false;
    bool isLeaving = false;
};
