/*
 * Runs the lava round's countdown as a sequence that ticks once a second, and keeps the jetpack
 * buttons in step with the booster. The panel keeps a handle to the running countdown so that
 * hiding the HUD can stop it. One pause flag, set when the settings open and cleared by Resume or
 * HideCountDown, holds the ticks.
 */
#include "modes/lava/ui/LMInGamePanel.h"

#include "engine/ui/Text.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/ui/BtnBooster.h"
#include "modes/lava/LMGameController.h"

namespace LavaMode {

void LMInGamePanel::CountDown(std::string textFirst, float time, std::string textSecond,
                              std::function<void()> callback) {
    _countDownSequence =
        StartSequence(CountDownSteps(std::move(textFirst), time, std::move(textSecond), std::move(callback)));
}

Sequence LMInGamePanel::CountDownSteps(std::string textFirst, float time, std::string textSecond,
                                       std::function<void()> callback) {
    ShowCountDownText(true);
    // A fractional time is not rounded: 2.5 shows 2.5, 1.5 and 0.5, and lasts three seconds.
    for (float t = time; t > 0;) {
        // The flag is read between ticks, so a second already being waited out still runs on
        // during a pause.
        if (_isPause) {
            co_await NextFrame;
            continue;
        }
        _txtCountDown->text = fmt::format("{} {} {}", textFirst, t, textSecond);
        t -= 1;
        co_await Wait{1};
    }
    // Hidden before the callback, so that a callback which starts the next countdown does not have
    // its text hidden again.
    ShowCountDownText(false);
    if (callback) callback();
}

// The plate under the text comes and goes with it.
void LMInGamePanel::ShowCountDownText(bool show) { _txtCountDown->Object().Parent()->SetActive(show); }

void LMInGamePanel::HideCountDown() {
    // Left set, the flag would hold the next countdown before its first number.
    _isPause = false;
    ShowCountDownText(false);
    _countDownSequence.Stop();
}

void LMInGamePanel::HidePanel() {
    HideCountDown();
    Hide();
}

void LMInGamePanel::OnUpdate() {
    const bool jetpack = _btnBoosterJetPack->use;
    _btnJetpackUp->SetActive(jetpack);
    _btnJetpackDown->SetActive(jetpack);
}

void LMInGamePanel::Jump() { Game::Player().playerMove->Jump(); }

void LMInGamePanel::OnSetting() {
    if (LMGameController* round = LMGameController::Instance.Get()) round->Pause();
    _isPause = true;
    InGameBase::OnSetting();
}

void LMInGamePanel::ShowLeaderBoard() { Game::Ui().LeaderBoardPanel->ShowBG(); }

} // namespace LavaMode
