#include "modes/skyvault/ui/SkyvaultPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/ui/BtnBooster.h"
#include "game/ui/ProgressFill.h"
#include "modes/skyvault/SkyvaultStageManager.h"
#include "services/ads/AdManager.h"

void SkyvaultPanel::Jump() { GameController::Instance->player->playerMove->Jump(); }

void SkyvaultPanel::NextCheckpoint() {
    Game::PlaySfx(SoundName::SfxClickButton);
    AdManager::Instance->Show(AdsType::Rewarded,
                              {*this,
                               [] {
                                   if (SkyvaultStageManager::Instance) {
                                       SkyvaultStageManager::Instance->SkipToNextCheckpoint();
                                   }
                               }},
                              "");
}

void SkyvaultPanel::ShowLeaderBoard() { Game::Ui().LeaderBoardPanel->ShowBG(); }

void SkyvaultPanel::SetProgress(int value, int max) {
    // An earlier fill still running goes on, and the later one writes last.
    StartSequence(EaseProgress(FillProgress, txtProgress, ProgressShare(float(value), float(max)),
                               ProgressText(float(value), float(max))));
}

void SkyvaultPanel::OnUpdate() {
    const bool flying = btnBoosterJetPack && btnBoosterJetPack->use;
    if (btnJetpackUp && btnJetpackUp->Object().IsActiveSelf() != flying) btnJetpackUp->Object().SetActive(flying);
    if (btnJetpackDown && btnJetpackDown->Object().IsActiveSelf() != flying) btnJetpackDown->Object().SetActive(flying);
}
