/*
 * Carries out what the HUD shows and what its buttons do. The display methods write into labels
 * and signs linked by BuildToiletWarPanel, so that must have run first. The button handlers keep
 * no state and pass each press on to the player or to another panel.
 */
#include "modes/toilet_war/ui/ToiletWarPanel.h"

#include "engine/ui/Text.h"
#include "game/hub/SettingPanel.h"
#include "game/hub/ShopPanel.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/toilet_war/ToiletWarController.h"

void TWScoreboardControl::UpdateTime(float time) {
    // The fraction is cut off and negative time counts as zero: 119.6 gives 119 and shows 01:59,
    // while -3 shows 00:00.
    const int seconds = std::max(int(time), 0);
    txtTime->text = fmt::format("{0:02}:{1:02}", seconds / 60, seconds % 60);
}

void TWScoreboardControl::UpdateData() {
    // With no round running there is nothing to count, so both labels go blank instead of showing
    // 0.
    const ToiletWarController* round = ToiletWarController::Instance.Get();
    txtHumanLive->text = round ? std::to_string(round->GetHumanLive()) : "";
    txtZombieLive->text = round ? std::to_string(round->GetZombieLive()) : "";
}

void ToiletWarPanel::SetInfo() {
    Show();
    scoreboardControl->UpdateData();
    txtLevel->text = fmt::format("Level {}", Game::Profile().ToiletWarProfile.currentLevel);
}

void ToiletWarPanel::ShowReady() {
    // ShowReady and ShowGo each set both signs, so the two are never left on together, whatever
    // was showing before.
    Ready->SetActive(true);
    Go->SetActive(false);
}

void ToiletWarPanel::ShowGo() {
    Go->SetActive(true);
    Ready->SetActive(false);
}

void ToiletWarPanel::HideReadyGo() {
    Ready->SetActive(false);
    Go->SetActive(false);
}

void ToiletWarPanel::Jump() { GameController::Instance->player->playerMove->Jump(); }
void ToiletWarPanel::Attack() { GameController::Instance->player->Attack(); }
void ToiletWarPanel::OpenSetting() { Game::Ui().SettingPanel->SetInfo(); }
void ToiletWarPanel::OpenShop() { Game::Ui().ShopPanel->SetInfo(); }
void ToiletWarPanel::ShowLeaderBoard() { Game::Ui().LeaderBoardPanel->ShowBG(); }
