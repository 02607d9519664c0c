#include "modes/skyvault/ui/SkyvaultPanel.h"

#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/WaitUtils.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/ui/BtnBooster.h"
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
    const float share = float(value) / float(max);
    StartSequence(FillTo(share, fmt::format(" {0}/{1}({2:.0f}%)", value, max, share * 100)));
}

Sequence SkyvaultPanel::FillTo(float target, std::string text) {
    const float start = FillProgress->fillAmount;
    for (float elapsed = 0; elapsed < kFillSeconds; elapsed += Time::Delta()) {
        FillProgress->fillAmount = start + std::clamp(elapsed / kFillSeconds, 0.0f, 1.0f) * (target - start);
        co_await WaitUtils::Wait0Sec;
    }
    FillProgress->fillAmount = target;
    txtProgress->text = std::move(text);
}

void SkyvaultPanel::OnUpdate() {
    const bool flying = btnBoosterJetPack && btnBoosterJetPack->use;
    if (btnJetpackUp && btnJetpackUp->Object().IsActiveSelf() != flying) btnJetpackUp->Object().SetActive(flying);
    if (btnJetpackDown && btnJetpackDown->Object().IsActiveSelf() != flying) btnJetpackDown->Object().SetActive(flying);
}
