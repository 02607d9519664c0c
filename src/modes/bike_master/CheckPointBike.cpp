/*
 * Runs the bike course's progress: which checkpoint is saved, where the bike stands, what a
 * checkpoint pays and what kills the rider. The profile's checkpoint number is the shared state;
 * it serves both as an index into the controller's list and as a checkpoint's `ID`, so the two
 * must agree. A rider entering a checkpoint's trigger sets off the save, the rewards and the
 * progress bar, and at the last one the return to the start. Skips and steps back change the same
 * number and then place the bike by it.
 */
#include "modes/bike_master/CheckPointBike.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/data/TrackingNames.h"
#include "game/events/GameEvents.h"
#include "game/hub/AdsBreakPanel.h"
#include "game/hub/RatingPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/profiles/PlayerProfile.h"
#include "modes/bike_master/BicycleController.h"
#include "modes/bike_master/BikeMasterController.h"
#include "modes/bike_master/PlayerBike.h"
#include "modes/bike_master/ui/BikeMasterPanel.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlacements.h"
#include "services/tracking/TrackingManager.h"

namespace {
BikeMasterController* Course() { return BikeMasterController::Instance.Get(); }
// A reference into the profile: assigning to it changes the number in memory, and `Save` on the
// profile is a separate step.
int& SavedCheckpoint() { return Game::Profile().BikeMasterProfile.checkPoint; }
} // namespace

void CheckPointControllerBike::OnStart() {
    BikeMasterController* course = Course();
    // An already registered controller is kept; a second one does not replace it.
    if (course && !course->checkPointControllerBike) course->checkPointControllerBike = *this;
    // A stored checkpoint that the course does not have counts as the nearest one that leads on: the last
    // is never stored, since reaching it starts the course again, and a rider there would have nowhere to go.
    int& saved = SavedCheckpoint();
    // With 51 checkpoints the range is 0 to 49, so a stored 50 becomes 49. This comes before the
    // flags are set, since they are painted from the corrected number.
    saved = std::clamp(saved, 0, std::max(LastIndex() - 1, 0));
    for (const Ref<CheckPointBike>& checkPoint : listCheckPoint) checkPoint->SetInfo(saved);
    CurrentStageIndex = saved;
    UpdateProgressStage();
}

void CheckPointControllerBike::SetPositionPlayer() {
    const BikeMasterController* course = Course();
    PlayerBike* bike = course ? course->playerBike.Get() : nullptr;
    if (!bike) return Log::Error("Player is null");
    const int saved = SavedCheckpoint();
    // An empty list has a last index of -1, so any saved number is refused here before it is used
    // as an index.
    if (saved < 0 || saved > LastIndex()) return Log::Error("Invalid checkpoint index");
    // Both velocities are cleared first, or the bike would carry its old speed and spin to the new
    // place. The identity rotation then turns it to face along z, the way the course runs.
    bike->rb->velocity = bike->rb->angularVelocity = {};
    bike->Object().SetPose(listCheckPoint[std::size_t(saved)]->Object().Position(), Quat{1, 0, 0, 0});
}

void CheckPointControllerBike::NextCheckPoint() {
    int& saved = SavedCheckpoint();
    // The flags are not repainted here, so the checkpoint skipped to is still open and its trigger
    // can still run.
    saved = std::min(saved + 1, LastIndex());
    CurrentStageIndex = saved;
    UpdateProgressStage();
    SetPositionPlayer();
}

void CheckPointControllerBike::BackCheckPoint() {
    int& saved = SavedCheckpoint();
    // Flags already green stay completed, so riding through those checkpoints again pays nothing.
    saved = std::clamp(saved - 1, 0, LastIndex());
    SetPositionPlayer();
}

void CheckPointControllerBike::ResetAllCheckpoints() {
    for (const Ref<CheckPointBike>& checkPoint : listCheckPoint) checkPoint->SetInfo(0);
}

void CheckPointControllerBike::UpdateProgressStage() {
    if (BikeMasterPanel* panel = Game::Ui().bikeMasterPanel.Get()) {
        panel->SmoothSetProgress(float(CurrentStageIndex), float(LastIndex()));
    }
}

int CheckPointControllerBike::CheckPointPercent() const {
    if (listCheckPoint.empty()) return 0;
    // Whole-number division rounds down: checkpoint 25 of 51 gives 2500 / 51 = 49.
    return SavedCheckpoint() * 100 / int(listCheckPoint.size());
}

void CheckPointControllerBike::lastIdCheckPoint() {
    SavedCheckpoint() = LastIndex();
    SetPositionPlayer();
}

void CheckPointControllerBike::Validate() {
    for (int i = 0; i < int(listCheckPoint.size()); ++i) {
        // The list's order decides the numbers, so reordering the list and numbering it again
        // changes which place a saved number means.
        listCheckPoint[std::size_t(i)]->SetID(i);
        listCheckPoint[std::size_t(i)]->Object().SetName(fmt::format("check_point_{0}", i));
    }
}

void CheckPointBike::SetInfo(int check_point_completed) {
    // The given checkpoint counts as completed itself: with 3, checkpoints 0 to 3 turn green and 4
    // onwards red.
    const bool completed = ID <= check_point_completed;
    checkPointState = completed ? CheckPointState::completed : CheckPointState::none;
    greenFlag->SetActive(completed);
    if (vfxComplete) vfxComplete->SetActive(completed);
    redFlag->SetActive(!completed);
}

void CheckPointBike::OnTriggerEnter(Collider& other) {
    if (checkPointState == CheckPointState::completed || !other.Object().HasTag(Tag::Player)) return;
    // An `ID` equal to the saved one passes, as after a skip, which saves the number before the
    // checkpoint is completed.
    if (ID < SavedCheckpoint()) return;
    ProcessSave();
    Game::Ui().RatingPanel->ShowInfo(GameType::BikeMaster, nullptr);
}

void CheckPointBike::SaveState() {
    checkPointState = CheckPointState::completed;
    // This overwrites the previous number, so whoever needs it must read it before the call.
    // Listeners to the event find the profile already updated.
    SavedCheckpoint() = ID;
    Game::Profile().Save();
    EventManager::Instance().Raise(CheckPointCompleteBikeEvent(ID));
}

void CheckPointBike::ProcessSave() {
    // Read before `SaveState` replaces it, because the cups further down depend on the distance
    // from it.
    const int previous = SavedCheckpoint();
    if (ID < previous) return;
    BikeMasterController* course = Course();
    PlayerBike* bike = course ? course->playerBike.Get() : nullptr;
    // Before the first stabiliser checkpoint the stabilisers are left as they are. From it on,
    // each checkpoint switches them on or off to match its own stretch.
    if (bike && (BikeMasterController::HasStabilisers(ID) || ID > BikeMasterController::kStabiliserCheckpoints[0])) {
        bike->SetStabilisers(BikeMasterController::HasStabilisers(ID));
    }
    SaveState();
    redFlag->SetActive(false);
    greenFlag->SetActive(true);
    if (vfxComplete) vfxComplete->SetActive(true);
    Game::PlaySfx(SoundName::SfxCheckpoint);

    ::Pool& pool = Game::Pool();
    SceneObject& fireworks = pool.InstantiateFxPaperFireworks();
    fireworks.SetPosition(Object().Position());
    // The effect may be gone when the two seconds are over, so it is held by a `Ref` and checked
    // before it goes back to the pool.
    GameManager::Instance->DelayedCall(kFireworksSeconds, [&pool, effect = Ref<SceneObject>(fireworks)] {
        if (effect) pool.DestroyFxPaperFireworks(*effect);
    });
    if (course) course->ShowBreakAds(kAdsBreakGold);
    if (list) list->CurrentStageIndex = ID;

    if (ID == list->LastIndex()) {
        GameManager::Instance->AddGoldFx(kFinalReward);
        // `SaveState` has just stored the last index, so the start is written over it and saved
        // again. It must be 0 before `SetPositionPlayer`, which reads it to place the bike.
        SavedCheckpoint() = 0;
        Game::Profile().Save();
        list->ResetAllCheckpoints();
        list->SetPositionPlayer();
        list->CurrentStageIndex = 0;
        list->UpdateProgressStage();
    } else {
        GameManager::Instance->AddGoldFx(kReward);
    }
    // Cups count every checkpoint passed since the saved one: from 3 to 6 gives 3 * 5 = 15.
    // Completing the checkpoint already saved gives none.
    if (const int cups = (ID - previous) * kCupsPerCheckpoint; cups > 0) GameManager::Instance->AddCupFx(cups);
    AdManager::Instance->ShowInterstitialAds(TZK::Ads::AdPlacement::CheckPointCompleted);
    list->UpdateProgressStage();

    // Deaths are counted per checkpoint, so the count is logged and cleared only when the bike
    // moves on to a different one.
    if (bike && bike->currentCheckpointID != ID) {
        Log::Info("Player died {0} times at checkpoint {1}", bike->deathsAtCurrentCheckpoint,
                  bike->currentCheckpointID);
        bike->deathsAtCurrentCheckpoint = 0;
        bike->currentCheckpointID = ID;
    }
    TrackingManager::TrackEvent(TrackingEvent::check_point_complete, TrackingParamater::check_point,
                                std::string(EnumName(Game::Type())));
}

void DiePointBike::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag(Tag::Player)) return;
    BikeMasterController* course = Course();
    // The course's current bike dies, and `Die` ignores repeated hits on a bike that is already
    // dying.
    if (course && course->playerBike) course->playerBike->Die(PopupType::Lose);
}
