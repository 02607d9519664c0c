/*
 * Keeps the player's progress along the course as one checkpoint index, held in CurrentStageIndex
 * and mirrored in the saved profile. Start-up brings the saved index into range, numbers and sets
 * up the checkpoints, then places the player and opens play. Touching a checkpoint raises the
 * index through SetStage, while the skips go through JumpTo, which can also lower it. Rewards hang
 * on each checkpoint's own state, not on the index.
 */
#include "modes/skyvault/SkyvaultStageManager.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavLink.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "framework/core/WaitUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/data/TrackingNames.h"
#include "game/hub/RatingPanel.h"
#include "game/hub/RewardFlyController.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/skyvault/SkyvaultController.h"
#include "modes/skyvault/ui/SkyvaultPanel.h"
#include "services/tracking/TrackingManager.h"

namespace {
constexpr int kCheckpointCups = 5;
constexpr float kFireworksSeconds = 2;

SkyvaultController* Round() { return SkyvaultController::Instance.Get(); }
// It returns a reference, so assigning to it changes the profile in memory; Save must follow to
// keep the change.
int& SavedLevel() { return Game::Profile().SkyvaultProfile.Level; }
} // namespace

// The stage manager

void SkyvaultStageManager::DoStartUp() { StartSequence(StartUpSteps()); }

Sequence SkyvaultStageManager::StartUpSteps() {
    player = Game::Player();
    // With no checkpoints this is -1, and the inner max keeps the clamp's upper bound from falling
    // below 0. With 12 checkpoints a saved 40 becomes 11 and a saved -3 becomes 0.
    const int last = int(checkpoints.size()) - 1;
    // A level stored by an older course, or by hand, is brought to the nearest checkpoint there is.
    CurrentStageIndex = std::clamp(SavedLevel(), 0, std::max(last, 0));
    if (CurrentStageIndex != SavedLevel()) {
        SavedLevel() = CurrentStageIndex;
        Game::Profile().Save();
    }
    // The last keeps the id that the course gave it, but is set up like the others: left open, it would pay
    // again whenever a visit starts on it.
    for (int i = 0; i <= last; ++i) {
        if (i < last) checkpoints[std::size_t(i)]->SetId(i);
        // SetInfo compares the level with the id, so the id has to be set before it.
        checkpoints[std::size_t(i)]->SetInfo(SavedLevel());
    }
    for (std::size_t i = 0; i < _listStage.size(); ++i) _listStage[i]->Id = int(i);
    co_await WaitUtils::Wait0Sec;
    UpdateProgressStage();
    SetPositionPlayer();
    // Play opens only after the player is placed. Until then, kills, the finish and checkpoint
    // contacts are all refused.
    if (SkyvaultController* round = Round()) round->State = SVState::Playing;
}

// Progress only grows here: at 4, a call with 3 or 4 changes nothing and saves nothing, while 6 is
// stored at once.
void SkyvaultStageManager::SetStage(int stage) {
    if (CurrentStageIndex >= stage) return;
    CurrentStageIndex = stage;
    SavedLevel() = stage;
    Game::Profile().Save();
    UpdateProgressStage();
}

// The index must lie within the list, as `at` throws otherwise; start-up clamps it and the skips
// check it. Only the checkpoint's yaw is used, so a tilted one does not tilt the player.
void SkyvaultStageManager::SetPositionPlayer() {
    if (checkpoints.empty()) return;
    const SkyvaultCheckpoint& checkpoint = *checkpoints.at(std::size_t(CurrentStageIndex));
    const float yaw = checkpoint.Object().EulerAngles().y;
    Game::Player().PlaceAt(checkpoint.Position(), yaw);
    // Behind the player, looking along the course.
    FollowPlayer::Instance->ResetCam({0, yaw, 0});
}

// The callers check the range, as nothing here does. Unlike SetStage it accepts a lower index, and
// it frees a player who is lying dead before the placing.
void SkyvaultStageManager::JumpTo(int index) {
    CurrentStageIndex = index;
    SavedLevel() = index;
    Game::Profile().Save();
    Player& hero = Game::Player();
    hero.isCannotMove = hero.isDie = false;
    SetPositionPlayer();
    UpdateProgressStage();
}

void SkyvaultStageManager::SkipToNextCheckpoint() {
    if (CurrentStageIndex + 1 < int(checkpoints.size())) JumpTo(CurrentStageIndex + 1);
}

void SkyvaultStageManager::SkipToCheckpoint(int id) {
    if (id >= 0 && id < int(checkpoints.size())) JumpTo(id);
}

void SkyvaultStageManager::BackToBeforeCheckpoint() {
    if (CurrentStageIndex > 0) JumpTo(CurrentStageIndex - 1);
}

void SkyvaultStageManager::UpdateProgressStage() {
    Game::Ui().SkyvaultPanel->SetProgress(CurrentStageIndex, std::max(int(checkpoints.size()) - 1, 1));
}

// This searches by id and not by position, and the two can differ for the last checkpoint, which
// keeps its own id. The result is null when no id matches.
SkyvaultCheckpoint* SkyvaultStageManager::GetCheckpoint(int id) const {
    for (const Ref<SkyvaultCheckpoint>& checkpoint : checkpoints) {
        if (checkpoint && checkpoint->Id == id) return checkpoint.Get();
    }
    return nullptr;
}

std::vector<SkyvaultStage*> SkyvaultStageManager::GetStagesWithWaypoints() const {
    std::vector<SkyvaultStage*> found;
    for (const Ref<SkyvaultStage>& stage : _listStage) {
        if (stage && !stage->waypoints.empty() && stage->Id < 100) found.push_back(stage.Get());
    }
    return found;
}

void SkyvaultStageManager::SettingNavLinks() {
    for (NavLink* link : Scenes::FindAll<NavLink>()) link->Object().Destroy();
}

// A checkpoint

void SkyvaultCheckpoint::OnCreate() {
    // The first trigger box found is the one that gets switched off on completion. Solid boxes are
    // passed over and stay solid.
    for (BoxCollider* box : Object().FindAllInChildren<BoxCollider>()) {
        if (box->IsTrigger()) {
            _colliderTrigger = *box;
            break;
        }
    }
}

// A level of 3 completes checkpoints 0 to 3 and leaves 4 open. The trigger of a completed one is
// turned off, so walking through it again does not reach ProcessSave.
void SkyvaultCheckpoint::SetInfo(int levelDone) {
    CheckPointState = levelDone >= Id ? CheckPointState::completed : CheckPointState::none;
    if (CheckPointState == CheckPointState::completed && _colliderTrigger) _colliderTrigger->SetEnabled(false);
}

void SkyvaultCheckpoint::SaveState() { SkyvaultStageManager::Instance->SetStage(Id); }

void SkyvaultCheckpoint::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tag::Player)) ProcessSave();
}

// A solid contact saves progress but pays nothing and does not complete the checkpoint. It checks
// for play itself because SaveState does not.
void SkyvaultCheckpoint::OnCollisionEnter(const Collision& collision) {
    const SkyvaultController* round = Round();
    if (collision.HasTag(Tag::Player) && round && round->IsPlaying()) SaveState();
}

void SkyvaultCheckpoint::ProcessSave() {
    SkyvaultController* round = Round();
    if (!round || !round->IsPlaying()) return;
    SaveState();
    // Payment depends on this state and not on progress, so a solid contact that saved first does
    // not cost the player the reward.
    if (CheckPointState != CheckPointState::completed) {
        Game::PlaySfx(SoundName::SfxCheckpoint);
        round->ShowBreakAds(SkyvaultController::kBreakAdsGold);
        // The amount is copied into the callback, which therefore needs nothing from this
        // checkpoint when it runs.
        RewardFlyController::Instance->PlayCoinAttaction([gold = GoldReward] { Game::Profile().AddGold(gold); });
        SceneObject& fireworks = Game::Pool().InstantiateFxPaperFireworks();
        fireworks.SetPosition(Position());
        // The delay belongs to GameManager, so it does not rely on this checkpoint. The reference
        // is tested because the fireworks may be gone by then.
        GameManager::Instance->DelayedCall(kFireworksSeconds, [fireworks = Ref<SceneObject>(fireworks)] {
            if (fireworks) Game::Pool().DestroyFxPaperFireworks(*fireworks);
        });
        Game::Ui().RatingPanel->ShowInfo(GameType::Skyvault, nullptr);
        GameManager::Instance->AddCupFx(kCheckpointCups);
    }
    Player& hero = Game::Player();
    // Deaths are counted per checkpoint. The log line needs the old id and count, so both are
    // replaced after it.
    if (hero.currentCheckpointID != Id) {
        Log::Info("Player died {0} times at checkpoint {1}", hero.deathsAtCurrentCheckpoint, hero.currentCheckpointID);
        hero.deathsAtCurrentCheckpoint = 0;
        hero.currentCheckpointID = Id;
    }
    TrackingManager::TrackEvent(TrackingEvent::check_point_complete, TrackingParamater::check_point,
                                std::string(EnumName(Game::Type())));
    // Completion comes last: set before the state check above, it would skip the reward.
    Complete();
}

void SkyvaultCheckpoint::Complete() {
    CheckPointState = CheckPointState::completed;
    if (_colliderTrigger) _colliderTrigger->SetEnabled(false);
}

SceneObject& SkyvaultCheckpoint::GetPoint() const {
    // A checkpoint without points offers itself, so the caller gets a valid place either way.
    if (points.empty()) return Object();
    return *Random::Pick(points);
}
