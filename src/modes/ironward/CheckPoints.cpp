/*
 * Reaching a checkpoint, by distance or by trigger, stores its ID as the prison progress, pays the
 * reward and announces an event that makes the map controller switch zones. The list controller
 * reads that same number at start to mark checkpoints as done and to place the player. IDs
 * therefore have to match places in the list, because the number is written as an ID and read back
 * as an index. The remaining triggers preview zones by number or end the map with the win popup.
 */
#include "modes/ironward/CheckPoints.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/WaitUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/Tags.h"
#include "game/data/TrackingNames.h"
#include "game/hub/RatingPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/scenery/Pieces.h"
#include "modes/ironward/IronwardController.h"
#include "modes/ironward/PrisonEvents.h"
#include "modes/ironward/ui/ButtonController.h"
#include "modes/ironward/ui/PrisonPopups.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace Lockbreak_reskin {

namespace {
/// A reached checkpoint's flag: progress, as everywhere in the game.
constexpr Color kTaken = Paint::Progress;

bool IsPlayer(const Collider& other) { return other.HasTag(Tag::Player); }
IronwardProfile& Progress() { return Game::Profile().IronwardProfile; }
} // namespace

// A checkpoint

void CheckPoint::OnStart() {
    if (!meshRenderer) meshRenderer = Object().Find<MeshRenderer>();
}

// With 5 saved, IDs 0 to 5 become completed and 6 onwards stay open. Nothing is paid here, and a
// completed checkpoint no longer answers to distance or touch.
void CheckPoint::SetInfo(int saved) {
    checkPointState = saved >= ID ? CheckPointState::completed : CheckPointState::none;
    if (checkPointState == CheckPointState::completed) ShowCompleted();
}

void CheckPoint::ShowCompleted() {
    if (vfxComplete) vfxComplete->SetActive(true);
    // The burst is created under the root, so it does not depend on the checkpoint's own object.
    if (vfxCheckPoint) vfxCheckPoint->Instantiate(&Object().Root()).SetPosition(Position());
}

void CheckPoint::OnUpdate() {
    // Both ways of reaching a checkpoint test this state, and SaveState changes it first, so
    // whichever comes second in the same visit pays nothing.
    if (checkPointState != CheckPointState::none) return;
    const Player* player = Game::FindPlayer();
    if (player && Distance(player->Position(), Position()) <= activationDistance) ProcessSave();
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || checkPointState != CheckPointState::none) return;
    ProcessSave();
    // Touching the trigger also opens the rating panel; being reached by distance alone does not.
    Game::Ui().RatingPanel->ShowInfo(GameType::Ironward, nullptr);
}

void CheckPoint::SaveState() {
    checkPointState = CheckPointState::completed;
    Progress().checkPoint = ID;
    Game::Profile().Save();
    // Announced last, so listeners already find the new progress in the profile.
    Announce(CheckPointCompleteEvent(ID));
}

void CheckPoint::ProcessSave() {
    SaveState();
    if (meshRenderer) meshRenderer->SetColor(kTaken);
    ShowCompleted();
    Game::Ui().checkPointUi->SetInfo();
    Game::PlaySfx(SoundName::SfxCheckpoint);
    GameManager::Instance->AddGoldFx(kGold);
    GameManager::Instance->AddCupFx(kCups);
    AdManager::Instance->Show(AdsType::Interstitial, {}, "check_point_completed");
    Player& player = Game::Player();
    // Deaths are counted per checkpoint. The log line needs the old ID and its count, so it comes
    // before both are overwritten; reaching the checkpoint already current keeps the count.
    if (player.currentCheckpointID != ID) {
        Log::Info("Player died {0} times at checkpoint {1}", player.deathsAtCurrentCheckpoint,
                  player.currentCheckpointID);
        player.deathsAtCurrentCheckpoint = 0;
        player.currentCheckpointID = ID;
    }
    TrackingManager::TrackEvent(TrackingEvent::check_point_complete, TrackingParamater::check_point,
                                std::string(EnumName(Game::Type())));
}

// The list

int& CheckPointController::Saved() const { return Progress().checkPoint; }

// Registers with the mode only if no other list has done so. An empty list skips the clamp, whose
// upper bound would be -1, and SetPositionPlayer then logs an error and moves nobody. With 30
// checkpoints, a stored 40 becomes 29 before the checkpoints are marked.
void CheckPointController::OnStart() {
    if (IronwardController* mode = IronwardController::Instance.Get(); mode && !mode->checkPointController) {
        mode->checkPointController = *this;
    }
    // A stored number from another map, or from an older one, starts at the nearest checkpoint there is.
    if (!listCheckPoint.empty()) Saved() = std::clamp(Saved(), 0, int(listCheckPoint.size()) - 1);
    for (const Ref<CheckPoint>& checkPoint : listCheckPoint) checkPoint->SetInfo(Saved());
    SetPositionPlayer();
}

void CheckPointController::SetPositionPlayer() {
    const int index = Saved();
    if (index < 0 || index >= int(listCheckPoint.size())) return Log::Error("Invalid checkpoint index");
    Player* player = GameController::Instance ? GameController::Instance->player.Get() : nullptr;
    if (!player) return Log::Error("Player is null");
    const SceneObject& spot = listCheckPoint[std::size_t(index)]->Object();
    FollowPlayer::Instance->ResetCam(spot.EulerAngles());
    // Speed from the previous life is cleared, and the player is detached from whatever carried
    // it, before it takes the checkpoint's pose.
    player->rb->velocity = {};
    player->Object().SetParent(nullptr);
    player->Object().SetPose(spot.Position(), spot.Rotation());
}

// Stays on the last checkpoint once there. Like the two methods below, it changes the number in
// the profile and moves the player, but neither pays nor announces, so zones do not switch here.
void CheckPointController::NextCheckPoint() {
    const int count = int(listCheckPoint.size());
    Saved() = std::min(Saved() + 1, count - 1);
    SetPositionPlayer();
}

void CheckPointController::BackCheckPoint() {
    const int count = int(listCheckPoint.size());
    Saved() = std::max(Saved() - 1, 0);
    // Covers a number beyond the list: 40 with 30 checkpoints steps to 39, then lands on 29.
    if (Saved() >= count) Saved() = count - 1;
    SetPositionPlayer();
}

void CheckPointController::lastIdCheckPoint() {
    Saved() = int(listCheckPoint.size()) - 1;
    SetPositionPlayer();
}

int CheckPointController::CheckPointPercent() const {
    if (listCheckPoint.empty()) return 0;
    // Saved 12 of 48 gives 25. The fraction is cut off and the last index is one less than the
    // count, so standing on 47 of 48 gives 97.
    return int(float(Saved()) / float(listCheckPoint.size()) * 100);
}

// Restores the rule that ID equals place; run it after reordering the list.
void CheckPointController::Validate() {
    for (int i = 0; i < int(listCheckPoint.size()); ++i) {
        listCheckPoint[std::size_t(i)]->SetID(i);
        listCheckPoint[std::size_t(i)]->Object().SetName(fmt::format("check_point_{0}", i));
    }
}

// The zones

void MapController::OnCreate() { Game::Ui().buttonController->SetInfo(); }

void MapController::OnStart() {
    if (IronwardController* mode = IronwardController::Instance.Get()) mode->mapController = *this;
    // A saved escape starts with the zones round its checkpoint.
    LoadMap(Game::Profile().IronwardProfile.checkPoint);
}

void MapController::OnEnable() {
    // Zones follow checkpoints only while this component is enabled; OnDisable undoes the
    // listening.
    EventManager::Instance().AddListener(*this, &MapController::OnCheckPoint);
    isActive = true;
}

void MapController::OnDisable() {
    EventManager::Instance().RemoveListener(*this, &MapController::OnCheckPoint);
    isActive = false;
}

void MapController::LoadMap(int checkPoint) { LoadMaps(checkPoint, checkPoint); }

void MapController::LoadMaps(int first, int last) {
    for (const MapInfo& info : zones) {
        // Shows each zone whose range meets first to last, both included, and hides the others. A
        // zone from 5 to 10 is shown for 9 and hidden for 10, where a zone starting at 10 takes
        // over.
        if (info.zone) info.zone->SetActive(info.start_point <= last && first < info.end_point);
    }
}

void BoxMap::OnTriggerEnter(Collider& other) {
    // MapID travels as a checkpoint number and is compared with the zones' ranges; it is not an
    // index into the zones.
    if (IsPlayer(other)) Announce(CheckPointCompleteEvent(MapID));
}

// The ends of the map

void CheckPointWin::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    Game::Ui().buttonController->Hide();
    Game::Ui().winUi->SetInfo();
}

void Hellicorp::OnTriggerEnter(Collider& other) {
    // The flag is never cleared here, so the flight starts once per instance; a dead player cannot
    // board.
    if (!IsPlayer(other) || isFlying || Game::Player().isDie) return;
    isFlying = true;
    Game::Ui().buttonController->Close();
    if (camfollow) camfollow->SetActive(true);
    Game::Player().Object().SetActive(false);
    Tweens().LocalRotate(Object(), euler1, kFlightSeconds);
    // Both tweens last equally long, so the popup opens as the turn ends too.
    Tweens().LocalMove(Object(), localPos1, kFlightSeconds).OnComplete([] {
        Game::Ui().winUi->SetInfo();
        Log::Info("Win");
    });
}

void ReloadScene::OnStart() { StartSequence(Reload()); }

Sequence ReloadScene::Reload() {
    Progress().Reset();
    // Set after Reset, so this value is the one that stays.
    Progress().playTime = 2;
    co_await WaitUtils::Wait3Secs;
}

} // namespace Lockbreak_reskin
