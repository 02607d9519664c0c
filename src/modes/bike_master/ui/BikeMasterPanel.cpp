#include "modes/bike_master/ui/BikeMasterPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/ui/ProgressFill.h"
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
                                   const BikeMasterController* course = BikeMasterController::Instance.Get();
                                   if (course && course->checkPointControllerBike)
                                       course->checkPointControllerBike->NextCheckPoint();
                               }},
                              "");
}

void BikeMasterPanel::ShowLeaderBoard() { Game::Ui().LeaderBoardPanel->ShowBG(); }

void BikeMasterPanel::SmoothSetProgress(float value, float max) {
    progress.Stop();
    if (!Object().IsActive()) {
        FillProgress->fillAmount = ProgressShare(value, max);
        txtProgress->text = ProgressText(value, max);
        return;
    }
    progress =
        StartSequence(EaseProgress(FillProgress, txtProgress, ProgressShare(value, max), ProgressText(value, max)));
}
