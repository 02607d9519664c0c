/*
 * Runs the course as a loop of spawn, ride and death around one bike. OnStart hides the shared
 * player and starts SpawnPlayer. StartDeath leads to BikeDieEvent, whose listener destroys the
 * bike, clears both references and starts SpawnPlayer again unless isLeaving is set. The sequences
 * wait in between, so they check the references again after a wait instead of relying on what held
 * before it.
 */
#include "modes/bike_master/BikeMasterController.h"

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/FloatingJoystick.h"
#include "framework/core/WaitUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/Pool.h"
#include "game/data/SceneIndex.h"
#include "game/events/GameEvents.h"
#include "game/hub/AdsBreakPanel.h"
#include "game/hub/Bars.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/profiles/PlayerProfile.h"
#include "modes/bike_master/BicycleController.h"
#include "modes/bike_master/BikeEvents.h"
#include "modes/bike_master/CheckPointBike.h"
#include "modes/bike_master/PlayerBike.h"
#include "modes/bike_master/ui/BikeMasterPanel.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlacements.h"

namespace WaitUtils = Quoril::Core::Runtime::WaitUtils;
using PedalkitScripts::BicycleController;

namespace {
constexpr float kSmokeSeconds = 2;
constexpr float kDeathSoundSeconds = 2;
constexpr float kReplayAdDelay = 1;
constexpr float kDyingLeft = 0.5f;

BikeMasterPanel& Panel() { return *Game::Ui().bikeMasterPanel; }
FloatingJoystick& Joystick() { return *Game::Ui().floatingJoystick; }
} // namespace

bool BikeMasterController::HasStabilisers(int checkPoint) {
    // Only an exact match counts: 11 is true, 12 is false.
    return std::ranges::find(kStabiliserCheckpoints, checkPoint) != std::end(kStabiliserCheckpoints);
}

void BikeMasterController::OnEnable() {
    EventManager::Instance().AddListener(*this, &BikeMasterController::OnPlayerDied);
}

void BikeMasterController::OnDestroy() {
    EventManager::Instance().RemoveListener(*this, &BikeMasterController::OnPlayerDied);
}

void BikeMasterController::OnStart() {
    FollowPlayer::Instance->SetInfo();
    GameController::Instance->player->Object().SetActive(false);
    GameController::Instance->indexScene = SceneIndex::BikeMaster;
    Game::Ui().BarPanel->Show();
    Panel().SetInfo();
    StartSequence(SpawnPlayer());
}

void BikeMasterController::LoadGame() {
    StartGame();
    GameBase::LoadGame();
    if (playerBike) playerBike->deathsAtCurrentCheckpoint = 0;
}

Sequence BikeMasterController::SpawnPlayer() {
    co_await WaitUtils::Wait0p1Sec;
    // During the wait the mode may be left or another spawn may finish; without this check a
    // second bike could appear.
    if (isLeaving || playerBike) co_return;
    SceneObject& bike = bikeTemplate.Instantiate();
    bicycleController = bike.Get<BicycleController>();
    playerBike = bike.Get<PlayerBike>();
    checkPointControllerBike->SetPositionPlayer();
    bicycleController->joystick = Joystick();
    playerBike->SetInfo();
    FollowPlayer::Instance->SetInfo();
    bicycleController->ResetCharacter();
    playerBike->playerBoosterBike->RemoveAllBooster();

    co_await WaitUtils::Wait0p2Sec;
    // If the bike is lost during the second wait, the controls stay hidden and no replay event
    // goes out.
    if (!playerBike) co_return;
    Joystick().Object().SetActive(true);
    Panel().JumpBtn->SetActive(true);
    Game::Player().SetInfo();
    const int saved = Game::Profile().BikeMasterProfile.checkPoint;
    EventManager::Instance().Raise(ReplayEvent(saved));
    Log::Info("Replay event raised with checkpoint ID: {0}", saved);
    playerBike->SetInfo();
    playerBike->SetStabilisers(HasStabilisers(saved));
}

void BikeMasterController::OnPlayerDied(const BikeDieEvent&) {
    DestroyPlayer();
    Joystick().Release();
}

void BikeMasterController::DestroyPlayer() {
    if (playerBike) {
        playerBike->Object().Destroy();
        bicycleController = {};
        // Clearing this is what lets the SpawnPlayer started below pass its own check.
        playerBike = {};
        Joystick().Object().SetActive(false);
        Panel().JumpBtn->SetActive(false);
    }
    if (isLeaving) return;
    Log::Info("Player destroyed, spawning new player...");
    StartSequence(SpawnPlayer());
}

void BikeMasterController::ShowBreakAds(int amount) {
    if (!isCanShowAds) return;
    Game::Ui().AdsBreakPanel->SetInfo(amount);
    isCanShowAds = false;
}

void BikeMasterController::Leave() {
    // Must be set before the event: DestroyPlayer reads it to decide whether a new bike follows.
    isLeaving = true;
    // Done while the bike is still there, since the event below takes it away.
    if (bicycleController) bicycleController->CancelUmbrellaFlight();
    // A bike that died in flight took no gravity back with it.
    Physics::SetGravity(Physics::kEarthGravity);
    EventManager::Instance().Raise(BikeDieEvent{});
    ExitBikeMasterMode();
}

void BikeMasterController::ExitBikeMasterMode() {
    // DestroyPlayer hides the joystick along with the bike, so it is shown again here.
    Joystick().Object().SetActive(true);
    Joystick().Release();
    if (bicycleController) bicycleController->joystick = {};
}

void BikeMasterController::StartDeath(Vec3 at) { StartSequence(Death(at)); }

Sequence BikeMasterController::Death(Vec3 at) {
    // Further deaths within 2 seconds of the sound's start stay silent, so quick deaths don't
    // stack it.
    if (!isPlayingDeathSound) {
        isPlayingDeathSound = true;
        Game::PlaySfx(SoundName::SfxDie);
        DelayedCall(kDeathSoundSeconds, [this] { isPlayingDeathSound = false; });
    }
    ::Pool& pool = Game::Pool();
    SceneObject& smoke = pool.InstantiateFxSMoke();
    smoke.SetPosition(at);
    // Scheduled on GameManager and without capturing this, so returning the smoke to the pool
    // doesn't hang on this controller's life. The effect itself may be gone by then, hence the
    // check.
    GameManager::Instance->DelayedCall(kSmokeSeconds, [&pool, effect = Ref<SceneObject>(smoke)] {
        if (!effect) return;
        pool.DestroyFxSmoke(*effect);
        Log::Info("VFX destroyed");
    });
    // Kept before the event clears playerBike. When the waits end 1.5 seconds later that field may
    // name the next bike, while isDying has to be reset on the old one.
    const Ref<PlayerBike> dying = playerBike;
    EventManager::Instance().Raise(BikeDieEvent{});
    co_await Wait{kReplayAdDelay};
    AdManager::Instance->ShowInterstitialAds(TZK::Ads::AdPlacement::ReplayBikeMaster);
    co_await Wait{kDyingLeft};
    if (dying) dying->isDying = false;
}
