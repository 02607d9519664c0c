/*
 * Handles the HUD's buttons and animates its progress bar. Jump and skip look up the running
 * course when they act, and do nothing if it is gone. A new progress value stops the fill under
 * way, then either lands at once or runs a sequence that moves the bar each frame and writes the
 * text last.
 */
#include "modes/bike_master/ui/BikeMasterPanel.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "modes/bike_master/BicycleController.h"
#include "modes/bike_master/BikeMasterController.h"
#include "modes/bike_master/CheckPointBike.h"
#include "services/ads/AdManager.h"

void BikeMasterPanel::Jump() {
    const BikeMasterController* course = BikeMasterController::Instance.Get();
    if (PedalkitScripts::BicycleController* bike = course ? course->Bike() : nullptr) bike->Jump();
}

void BikeMasterPanel::NextCheckpoint() {
    Game::PlaySfx(SoundName::SfxClickButton);
    AdManager::Instance->Show(AdsType::Rewarded,
                              {*this,
                               [] {
                                   // Looked up when the reward comes, not at the click, since the
                                   // course may have gone while the ad was up.
                                   const BikeMasterController* course = BikeMasterController::Instance.Get();
                                   if (course && course->checkPointControllerBike)
                                       course->checkPointControllerBike->NextCheckPoint();
                               }},
                              "");
}

void BikeMasterPanel::ShowLeaderBoard() { Game::Ui().LeaderBoardPanel->ShowBG(); }

void BikeMasterPanel::SmoothSetProgress(float value, float max) {
    // Two fills at once would both write fillAmount, so the old one ends first; its text is then
    // never written.
    progress.Stop();
    if (!Object().IsActive()) {
        FillProgress->fillAmount = max > 0 ? value / max : 0;
        return WriteProgress(value, max);
    }
    progress = StartSequence(Progress(value, max));
}

Sequence BikeMasterPanel::Progress(float value, float max) {
    const float target = max > 0 ? value / max : 0;
    // Starting from what the bar shows keeps an interrupted fill from jumping. From 10/50 to
    // 20/50, it passes 0.3 after 0.25 s.
    const float start = FillProgress->fillAmount;
    for (float elapsed = 0; elapsed < kProgressSeconds;) {
        elapsed += Time::Delta();
        FillProgress->fillAmount = start + Clamp01(elapsed / kProgressSeconds) * (target - start);
        co_await NextFrame;
    }
    FillProgress->fillAmount = target;
    WriteProgress(value, max);
}

void BikeMasterPanel::WriteProgress(float value, float max) {
    // With 12 of 50 the label reads " 12/50(24%)"; a max of zero gives 0% instead of a division by
    // zero.
    const float percent = max > 0 ? value / max * 100 : 0;
    txtProgress->text = fmt::format(" {0}/{1}({2:.0f}%)", value, max, percent);
}
