/*
 * Runs the popups that interrupt a prison escape: checkpoint, revive, skip, lose and win, with the
 * rating prompt, sound settings and lost connection beside them. SetInfo opens a popup, usually
 * after checking isTrigger so that it does not open twice, and the button methods carry out the
 * choice and close it. A refused revive or skip offer hands over to the lose popup, which returns
 * the player to the saved checkpoint. The HUD, the player's state and the time scale are shared by
 * these popups, so whatever opening one changes has to be put back on the way out.
 */
#include "modes/ironward/ui/PrisonPopups.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/core/WaitUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/SceneIndex.h"
#include "game/data/TrackingNames.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/SettingPanel.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/profiles/StoredValues.h"
#include "game/ui/BtnBooster.h"
#include "modes/ironward/CheckPoints.h"
#include "modes/ironward/IronwardController.h"
#include "modes/ironward/PrisonEvents.h"
#include "modes/ironward/PrisonManagers.h"
#include "modes/ironward/ui/ButtonController.h"
#include "modes/ironward/ui/TimeMap.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace Lockbreak_reskin {

namespace {

constexpr StoredInt kRatingStarts{"rate", 0, 0, kMostProgress};

// Follows the link without a check, so the prison's HUD must have been built before any popup here
// runs.
ButtonController& Hud() { return *Game::Ui().buttonController; }
// Returns the profile's own data and not a copy, so a call such as Progress().Reset() changes the
// player's real progress.
IronwardProfile& Progress() { return Game::Profile().IronwardProfile; }
bool InAMode() { return Game::Type() != GameType::None; }
void Mrec(std::string_view placement) { AdManager::Instance->Show(AdsType::MREC, {}, placement); }
void HideMrec() { AdManager::Instance->Hide(AdsType::MREC); }
// Gives null when the mode is not running or has no checkpoint list yet, so callers test the
// result before using it.
CheckPointController* Checkpoints() {
    IronwardController* mode = IronwardController::Instance.Get();
    return mode ? mode->checkPointController.Get() : nullptr;
}

/// Every popup's home button: the hub's way home, which gives time back and closes the prison's popups.
void GoHome() { Game::Ui().SettingPanel->OnHome(); }

std::string Percent(float value) { return fmt::format("{0}%", value); }

// The search goes on behind the text just put in, so a replacement that contains the marker is not
// replaced again. The marker must not be empty, as an empty one is found at every place and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

} // namespace

// The checkpoint panel

void CheckPointUi::SetInfo() {
    if (Game::Type() == GameType::None || isTrigger) return;
    // Set before anything else so that touching the checkpoint again cannot restart the popup
    // while it is open.
    isTrigger = true;
    Hud().Close();
    Player& player = Game::Player();
    // Movement is locked and the current direction cleared, so the player stands still behind the
    // popup. Close lifts the lock in its Ironward case.
    player.isCannotMove = true;
    player.playerAnimator->SetIDle();
    player.playerMove->ResetDirtoZero();
    ShowText();
    Show();
    Mrec("check_point_completed");
}

// Picks a sentence at random and fills in the share for the saved checkpoint. At checkpoint 5 the
// share is 20, so (n) becomes 20 percent and (100-n) becomes 80 percent. With no sentences, or a
// checkpoint outside the list, the label keeps the text it had.
void CheckPointUi::ShowText() {
    if (sentences.empty()) return;
    std::string sentence = sentences[std::size_t(Random::Range(0, int(sentences.size())))];
    const int checkPoint = Progress().checkPoint;
    if (checkPoint < 0 || checkPoint >= int(percent.size())) return;
    const float done = percent[std::size_t(checkPoint)];
    ReplaceAll(sentence, "(100-n)", Percent(100 - done));
    ReplaceAll(sentence, "(n)", Percent(done));
    txMessage->text = sentence;
}

void CheckPointUi::Close() {
    // What closing means depends on the mode. Both known modes report the finished level from
    // their own profile, while in any other just the banner is taken down.
    switch (Game::Type()) {
    case GameType::Ironward:
        isTrigger = false;
        Hide();
        Hud().SetInfo();
        AdManager::Instance->Show(AdsType::Interstitial, {}, "check_point_completed");
        Game::Player().isCannotMove = false;
        TrackingManager::TrackEvent(TrackingEvent::FINISH_LEVEL, TrackingParamater::GAME_TYPE,
                                    std::string(EnumName(Game::Type())), TrackingParamater::LEVEL,
                                    std::to_string(Progress().checkPoint));
        break;
    case GameType::BikeMaster:
        Hide();
        AdManager::Instance->Show(AdsType::Interstitial, {}, "check_point_completed");
        TrackingManager::TrackEvent(TrackingEvent::FINISH_LEVEL, TrackingParamater::GAME_TYPE,
                                    std::string(EnumName(Game::Type())), TrackingParamater::LEVEL,
                                    std::to_string(Game::Profile().BikeMasterProfile.checkPoint));
        break;
    default: break;
    }
    HideMrec();
}

void CheckPointUi::SettingButton() {
    isTrigger = false;
    Hide();
    GoHome();
}

// The revive offer

void ReviveUi::SetInfo() {
    if (isTrigger) return;
    isTrigger = true;
    Hud().Close();
    // The latch is set before the wait, so further calls meanwhile do nothing. The callback checks
    // again because the player may have left the mode, or the offer may have been closed, before
    // the delay ran out.
    DelayedCall(kDelaySeconds, [this] {
        if (!InAMode() || !isTrigger) return;
        Show();
        Mrec("revive_Ironward");
    });
}

void ReviveUi::Revive() {
    // The revival is in the callback handed to the rewarded ad, so the tap alone changes nothing.
    AdManager::Instance->Show(AdsType::Rewarded,
                              {*this,
                               [this] {
                                   Game::Player().Revive();
                                   Hud().btShield().RepleaceRevive();
                                   // Close also closes the HUD, so Hud().SetInfo() has to follow
                                   // it. The other way round, the revived player would be left
                                   // without buttons.
                                   Close();
                                   Hud().SetInfo();
                               }},
                              "revive_Ironward");
}

void ReviveUi::Nothanks() {
    // Closing comes first because it hides the banner. After the lose popup has opened, the same
    // call would take down the banner that popup had just asked for.
    Close();
    Game::Ui().loseUi->SetInfo();
}

void ReviveUi::Close() {
    isTrigger = false;
    Hide();
    Hud().Close();
    HideMrec();
}

void ReviveUi::SettingButton() {
    Close();
    GoHome();
}

// The skip offer

void CheckPointSkipUi::SetInfo() {
    if (isTrigger) return;
    isTrigger = true;
    // Cleared while the offer is open. Skip sets it again, and after a refusal LoseUi::Close does.
    Game::Player().playerHealth->isTrigger = false;
    Hud().Close();
    DelayedCall(kDelaySeconds, [this] {
        if (!InAMode() || !isTrigger) return;
        Show();
        Mrec("skip_Ironward");
    });
}

void CheckPointSkipUi::Skip() {
    AdManager::Instance->Show(AdsType::Rewarded,
                              {*this,
                               [this] {
                                   // The move comes first, so the replay event and the tracking
                                   // below both read the checkpoint as it stands afterwards.
                                   TeleNextCheckPoint();
                                   Player& player = Game::Player();
                                   player.playerAnimator->SetIDle();
                                   Hud().SetInfo();
                                   player.playerHealth->isTrigger = true;
                                   TrackingManager::TrackEvent(TrackingEvent::SKIP, TrackingParamater::GAME_TYPE,
                                                               "Ironward", TrackingParamater::LEVEL,
                                                               std::to_string(Progress().checkPoint));
                                   Close();
                               }},
                              "skip_Ironward");
}

void CheckPointSkipUi::TeleNextCheckPoint() {
    if (CheckPointController* list = Checkpoints()) {
        list->NextCheckPoint();
        // What lies ahead of the new checkpoint is set up afresh, as after a death.
        Announce(ReplayEvent(Progress().checkPoint));
    }
}

void CheckPointSkipUi::Nothank() {
    // Close retries the player and brings the HUD back, and the lose popup then closes the HUD
    // again. In the opposite order the HUD would reappear over the lose popup.
    Close();
    Game::Ui().loseUi->SetInfo();
}

void CheckPointSkipUi::Close() {
    isTrigger = false;
    Game::Player().Retry();
    Hide();
    Hud().SetInfo();
    HideMrec();
}

void CheckPointSkipUi::SettingButton() {
    Close();
    GoHome();
}

// The cannot-skip notice

void CanNotSkipPanel::SetInfo() {
    if (isTrigger) return;
    Hud().Close();
    Show();
}

// In spite of the name, this sends the player back to the start: it loads the maps up to the saved
// checkpoint, moves the player to the cell and returns control.
void CanNotSkipPanel::Win() {
    Game::PlaySfx(SoundName::SfxClickButton);
    Hide();
    Player& player = Game::Player();
    // The way from the cell to the saved checkpoint stands, since the checkpoints on it are done already.
    if (const IronwardController* mode = IronwardController::Instance.Get(); mode && mode->mapController) {
        mode->mapController->LoadMaps(0, Progress().checkPoint);
    }
    // The first checkpoint in the list stands for the cell. Without a list, or with an empty one,
    // the player stays in place but is still retried and gets the HUD back.
    if (CheckPointController* list = Checkpoints(); list && !list->listCheckPoint.empty()) {
        const SceneObject& cell = list->listCheckPoint.front()->Object();
        FollowPlayer::Instance->ResetCam(cell.EulerAngles());
        // Speed is cleared and any parent removed before the pose is set, so the player neither
        // keeps old motion nor goes on moving with an object it was attached to.
        player.rb->velocity = {};
        player.Object().SetParent(nullptr);
        player.Object().SetPose(cell.Position(), cell.Rotation());
    }
    // Sent back, not caught: the player walks on from the cell, with the saved checkpoint kept.
    player.Retry();
    player.playerHealth->isTrigger = true;
    Hud().SetInfo();
}

// The lose popup

void LoseUi::SetInfo() {
    if (!InAMode() || isTrigger) return;
    isTrigger = true;
    Game::PlaySfx(SoundName::SfxLose);
    Hud().Close();
    Show();
    Mrec("lose");
}

void LoseUi::PlayAgain() {
    if (Game::Type() != GameType::Ironward) return;
    if (CheckPointController* list = Checkpoints()) list->SetPositionPlayer();
    Player& player = Game::Player();
    // After the helicopter the player is still aboard, hidden.
    player.Object().SetActive(true);
    // Without a profile the error is logged and the popup still closes, so the player is not stuck
    // behind it.
    if (::GameManager::Instance && ::GameManager::Instance->PlayerProfile) {
        player.SetInfo();
        Announce(ReplayEvent(Progress().checkPoint));
    } else {
        Log::Error("PlayerProfile or IronwardProfile is null");
    }
    Close();
    AdManager::Instance->Show(AdsType::Interstitial, {}, "replay_Ironward");
    player.ResetBazooKa();
}

// Undoes what losing changed: the player is retried, the HUD and health flag come back, and time
// runs at normal speed whatever had slowed it.
void LoseUi::Close() {
    isTrigger = false;
    Player& player = Game::Player();
    player.Retry();
    Hide();
    Hud().SetInfo();
    player.playerHealth->isTrigger = true;
    HideMrec();
    Time::SetScale(1);
}

void LoseUi::SettingButton() {
    // Leaves without calling Close, since that would retry the player and bring up the HUD just
    // before going home.
    isTrigger = false;
    Hide();
    HideMrec();
    GoHome();
}

// The win popup

void WinUi::OnCreate() {
    Scenes::OnLoaded().Connect(*this, [this](Scene& scene, SceneLoadMode) { OnSceneLoaded(scene.Name()); });
}

void WinUi::SetInfo() {
    if (isTrigger) return;
    isTrigger = true;
    DelayedCall(0, [this] {
        Show();
        // Read before time is stopped, and skipped if the clock link is empty, which leaves the
        // label's earlier text.
        if (timeMap) timeRecord->text = timeMap->GetFormattedTime();
        Time::SetScale(0);
    });
    AdManager::Instance->Show(AdsType::Interstitial, {}, "win");
    Mrec("win");
}

void WinUi::UpdateTimeRecord(std::string text) { timeRecord->text = std::move(text); }

void WinUi::Close() {
    Hide();
    Time::SetScale(1);
    isTrigger = false;
    DelayedCall(kReloadSeconds, [] {
        // The player may have gone home during the wait, and then the prison must not be loaded
        // again.
        if (Game::Type() != GameType::Ironward) return;
        LoadingInGame& loader = *Game::Ui().LoadingInGame;
        loader.UnloadScene(SceneIndex::Ironward);
        // Progress is reset between unloading and loading, so the new scene starts from cleared
        // values. playTime is set after the reset, which could otherwise overwrite it.
        Progress().Reset();
        Progress().playTime = 2;
        loader.LoadScene(SceneIndex::Ironward);
    });
    HideMrec();
}

void WinUi::OnSceneLoaded(const std::string& name) {
    // Scenes are named by their index as text, so the number is converted before comparing. Loads
    // of other scenes are ignored.
    if (name != std::to_string(SceneIndex::Ironward)) return;
    // The player flew off in the helicopter last time: it walks out of the cell again.
    if (Player* player = Game::FindPlayer()) {
        player->Object().SetActive(true);
        // Whatever had hold of it when it climbed aboard lets go.
        player->Retry();
    }
    if (auto* list = Scenes::FindFirst<CheckPointController>()) list->SetPositionPlayer();
}

void WinUi::SettingButton() {
    isTrigger = false;
    Hide();
    HideMrec();
    GoHome();
}

// The rating prompt

Sequence RatingPanel::Ask() {
    co_await WaitUtils::Wait0p1Sec;
    SetStart(0);
    // The stored count goes up on every run, and the prompt shows when it reaches 2. From a stored
    // 0 the first run gives 1 and stays quiet, the second shows it, and later runs stay quiet
    // again.
    count = kRatingStarts.Read() + 1;
    Log::Info("{0}", count);
    kRatingStarts.Write(count);
    if (count == 2) Show();
}

// Lights the first n gold stars and hides the rest: 4 lights places 0 to 3, and 0 clears the row.
void RatingPanel::SetStart(int n) {
    for (int i = 0; i < int(stars.size()); ++i) stars[std::size_t(i)]->SetActive(i < n);
}

void RatingPanel::FourStar() {
    SetStart(4);
    Hide();
    DelayedCall(0.5f, [this] { Hide(); });
}

void RatingPanel::FiveStart() {
    // The popup stays for half a second so that the player sees all five stars lit.
    SetStart(5);
    DelayedCall(0.5f, [this] { Hide(); });
}

// Sound settings

void SettingSoundUi::SetInfo() {
    Show();
    Time::SetScale(0);
}

void SettingSoundUi::Close() {
    Hide();
    Time::SetScale(1);
}

void UiSettingMusic::Music() {
    Game::PlaySfx(SoundName::SfxClickButton);
    AudioManager::Instance->ToggleMusic();
    Refresh();
}

void UiSettingMusic::Sfx() {
    // The click is played before the switch, so it follows the setting that was in force when the
    // player tapped.
    Game::PlaySfx(SoundName::SfxClickButton);
    AudioManager::Instance->ToggleSfx();
    Refresh();
}

void UiSettingMusic::Vibrate() {
    Game::PlaySfx(SoundName::SfxClickButton);
    // The flag works the opposite way to its name: true shows the off icon. Switching back on,
    // from true to false, also buzzes the device once as a sample.
    if (!isVibrate) {
        isVibrate = true;
    } else {
        Device::Vibrate();
        isVibrate = false;
    }
    onVibrate->SetActive(!isVibrate);
    offVibrate->SetActive(isVibrate);
}

// Music and effects are read back from AudioManager, so the icons match its real state; vibration
// is known only from this component's own flag.
void UiSettingMusic::Refresh() {
    const AudioManager& audio = *AudioManager::Instance;
    onMusic->SetActive(audio.IsMusicOn());
    offMusic->SetActive(!audio.IsMusicOn());
    onSfx->SetActive(audio.IsSfxOn());
    offSfx->SetActive(!audio.IsSfxOn());
    onVibrate->SetActive(!isVibrate);
    offVibrate->SetActive(isVibrate);
}

// Lost connection

void WifiUi::SetInfo() {
    isTrigger = true;
    Show();
    Time::SetScale(0);
}

void WifiUi::Close() {
    // Any connection will do: mobile data as well as a local network.
    if (!Device::IsOnline()) return;
    Time::SetScale(1);
    isTrigger = false;
    Hide();
}

void WifiChecker::CheckWifi() {
    const Lockbreak_reskin::UIManager* ui = Lockbreak_reskin::UIManager::Instance.Get();
    if (!ui || !ui->WifiUi) return;
    WifiUi& popup = *ui->WifiUi;
    // Opens the popup once per loss of connection, because isTrigger stays set until Close
    // succeeds. It does not close the popup when the connection returns; that takes a tap on
    // REFRESH.
    if (!Device::IsOnline() && !popup.isTrigger) popup.SetInfo();
}

} // namespace Lockbreak_reskin
