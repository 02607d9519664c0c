/*
 * Runs a round's clock as a chain of sequences and reports it through events. SetInfo stores the
 * level and starts IeGameStartCountdown, which leads through IeReady to IeStartCountDown. That one
 * raises an update each second and a BlockDropEvent at zero; the next countdown begins when a
 * DoneSpawnBlockEvent arrives. Death, a win or the way home end the chain through StopClock.
 */
#include "modes/color_block_run/ui/ColorBlockRunPanel.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventManager.h"
#include "framework/core/WaitUtils.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/ui/BtnBooster.h"
#include "modes/color_block_run/ColorBlockData.h"

void ColorBlockRunPanel::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddListener(*this, &ColorBlockRunPanel::DoneSpawnBlockCallback);
    events.AddListener(*this, &ColorBlockRunPanel::PlayerDieEventCallback);
    events.AddListener(*this, &ColorBlockRunPanel::GameWinCallback);
    events.AddListener(*this, &ColorBlockRunPanel::BotDieEventCallback);
    colorBlockCoolDownUpdateEvent = {};
}

// Has to mirror OnEnable entry for entry, or a disabled panel would go on receiving events.
void ColorBlockRunPanel::OnDisable() {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(*this, &ColorBlockRunPanel::DoneSpawnBlockCallback);
    events.RemoveListener(*this, &ColorBlockRunPanel::PlayerDieEventCallback);
    events.RemoveListener(*this, &ColorBlockRunPanel::GameWinCallback);
    events.RemoveListener(*this, &ColorBlockRunPanel::BotDieEventCallback);
}

// The record is stored before anything else needs it, as the round time is read from it. With a
// missing or mismatched record the method returns early, so neither the start sequence nor Show
// runs, though currentMode has already changed.
void ColorBlockRunPanel::SetInfo(BlockMode mode, ColorBlockLevelRecord levelData, const std::string& turnText) {
    Log::Info("ColorBlockRunPanel SetInfo called for mode: {0}", EnumName(mode));
    currentMode = mode;
    if (btnBoosterJetPack) btnBoosterJetPack->SetInfo();
    if (mode == BlockMode::ColorRun) {
        // Null covers two cases: the variant holds another type, or it holds the right type with a
        // null pointer.
        const auto* record = std::get_if<const ColorBlockLevelInfo*>(&levelData);
        colorRunData = record ? *record : nullptr;
        if (!colorRunData) {
            Log::Error("Invalid data type for ColorRun mode");
            return;
        }
    } else if (mode == BlockMode::ColorDrop) {
        const auto* record = std::get_if<const ColorDropInfo*>(&levelData);
        colorDropData = record ? *record : nullptr;
        if (!colorDropData) {
            Log::Error("Invalid data type for ColorDrop mode");
            return;
        }
    }
    countDownTxt->text = std::to_string(int(GetCurrentRoundTime()));
    turnTxt->text = turnText;
    StartSequence(IeGameStartCountdown());
    Show();
}

float ColorBlockRunPanel::GetCurrentRoundTime() const {
    if (currentMode == BlockMode::ColorRun && colorRunData) return float(colorRunData->TimeTurn);
    if (currentMode == BlockMode::ColorDrop && colorDropData) return float(colorDropData->TimeRound);
    // Zero stands for no level, and IeStartCountDown refuses to run on it.
    return 0;
}

void ColorBlockRunPanel::SetTurn(const std::string& text) { turnTxt->text = text; }
void ColorBlockRunPanel::SetColorName(const std::string& text) { colorTxt->text = text; }
void ColorBlockRunPanel::SetBarColor(Color color) { imgColorBar->color = color; }

void ColorBlockRunPanel::SetJoystick(bool on) {
    if (Player* player = Game::FindPlayer()) player->playerMove->useJoystick = on;
}

Sequence ColorBlockRunPanel::IeGameStartCountdown() {
    textStart->Object().SetActive(false);
    co_await WaitUtils::Wait1Sec;
    textStart->text = "";
    co_await IeReady();
}

Sequence ColorBlockRunPanel::IeReady() {
    // The stick stays off until the go sign has gone. A sequence stopped in between never reaches
    // the last line that turns it on, which is why OnHome does so itself.
    SetJoystick(false);
    Game::PlaySfx(SoundName::SfxColorBlockCountDown);
    goGo->SetActive(false);
    readyGo->SetActive(true);
    co_await WaitUtils::Wait0p5Sec;
    co_await WaitUtils::Wait1p7Sec;
    readyGo->SetActive(false);
    goGo->SetActive(true);
    co_await WaitUtils::Wait2Secs;
    goGo->SetActive(false);
    textStart->Object().SetActive(false);
    // Started on its own and not awaited, so that the ready event and the stick follow at once
    // instead of after the whole round.
    StartSequence(IeStartCountDown());
    EventManager::Instance().Raise(ColorBlockRunReadyEvent{});
    SetJoystick(true);
}

Sequence ColorBlockRunPanel::IeStartCountDown() {
    // Puts the first tick behind the rest of this frame's work, such as the ready event that
    // IeReady raises just after starting this.
    co_await EndOfFrame;
    const float roundTime = GetCurrentRoundTime();
    if (roundTime <= 0) {
        Log::Error("Level data is not set for mode: {0}!", EnumName(currentMode));
        co_return;
    }
    currentTime = roundTime;
    isCountdownRunning = true;
    // A time of 3 reports 3, 2 and 1, then finishes after the third wait, so 0 is not reported
    // from here. Fractions round up: 2.5 also shows 3, 2, 1 and lasts three full seconds.
    while (isCountdownRunning && currentTime > 0) {
        OnCoolDownUpdate(int(std::ceil(currentTime)));
        co_await Wait{UPDATE_INTERVAL};
        currentTime -= UPDATE_INTERVAL;
        if (currentTime <= 0) {
            // Cleared before the event goes out, so that its listeners already find the clock
            // marked as stopped.
            isCountdownRunning = false;
            OnCoolDownFinished();
        }
    }
}

void ColorBlockRunPanel::OnCoolDownUpdate(int seconds) {
    seconds = std::max(seconds, 0);
    countDownTxt->text = std::to_string(seconds);
    // The same event object is reused for every tick; only its time changes.
    colorBlockCoolDownUpdateEvent.Time = seconds;
    EventManager::Instance().Raise(colorBlockCoolDownUpdateEvent);
}

void ColorBlockRunPanel::OnCoolDownFinished() {
    Log::Info("Countdown finished");
    EventManager::Instance().Raise(BlockDropEvent{});
}

void ColorBlockRunPanel::OnUpdate() {
    const bool flying = btnBoosterJetPack && btnBoosterJetPack->use;
    // Compares first, so that SetActive is called on a change and not every frame. Without a
    // booster, `flying` is false and both buttons stay hidden.
    if (btnJetpackUp && btnJetpackUp->IsActiveSelf() != flying) btnJetpackUp->SetActive(flying);
    if (btnJetpackDown && btnJetpackDown->IsActiveSelf() != flying) btnJetpackDown->SetActive(flying);
}

// Stopping the sequences can cut IeReady off between its signs, so both are hidden here or one
// could stay on screen.
void ColorBlockRunPanel::StopClock() {
    StopSequences();
    isCountdownRunning = false;
    readyGo->SetActive(false);
    goGo->SetActive(false);
}

void ColorBlockRunPanel::DoneSpawnBlockCallback(const DoneSpawnBlockEvent&) { StartSequence(IeStartCountDown()); }

void ColorBlockRunPanel::PlayerDieEventCallback(const PlayerDieEvent&) {
    StopClock();
    Hide();
}

void ColorBlockRunPanel::GameWinCallback(const GameWinEvent&) {
    StopClock();
    Hide();
}

void ColorBlockRunPanel::Setting() { OnSetting(); }
void ColorBlockRunPanel::Jump() { GameController::Instance->player->playerMove->Jump(); }
void ColorBlockRunPanel::SkinShop() { OnShop(); }
void ColorBlockRunPanel::ShowLeaderBoard() { Game::Ui().LeaderBoardPanel->ShowBG(); }

void ColorBlockRunPanel::OnHome() {
    StopClock();
    SetJoystick(true);
}
