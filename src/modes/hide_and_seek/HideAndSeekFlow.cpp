/*
 * Connects the hub's events to the running round. `Load` prepares the tuning, the pool's templates
 * and the scene; selecting the mode then loads that scene, and going home clears the round and
 * unloads it. The round is looked up afresh through the controller each time, because events can
 * also come while there is none.
 */
#include "modes/hide_and_seek/HideAndSeekFlow.h"

#include "engine/base/Content.h"
#include "game/data/SceneIndex.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/LosePanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/HASTuning.h"
#include "modes/hide_and_seek/HideAndSeekController.h"
#include "modes/hide_and_seek/scenes/Maps.h"
#include "modes/hide_and_seek/scenes/Templates.h"
#include "modes/hide_and_seek/ui/HASMoveUi.h"
#include "modes/hide_and_seek/ui/HASRandomTypeUi.h"

namespace {

// Null without a controller, and also when the controller has no round set, so callers test the
// result.
HASMapSetUp* Round() {
    HideAndSeekController* controller = HideAndSeekController::Instance.Get();
    return controller ? controller->mapSetUp.Get() : nullptr;
}

// Also serves as the callback of the gold effect, so it checks the mode again: if the player has
// gone elsewhere by the time it runs, nothing is reloaded.
void NextRound() {
    if (Game::Type() != GameType::HideAndSeek) return;
    if (HASMapSetUp* round = Round()) round->ReloadScene();
}

class HideAndSeekFlow final : public ModeFlow {
    void Load(GameManager& manager) override {
        // The tuning comes first: the templates are filled from it on the next line, and the
        // scene's builder copies its times and bot counts into the round.
        HideAndSeekTuning() = HASTuning::Read(ContentNode::Load("tables/hide_and_seek.json"));
        FillHideAndSeekTemplates(*manager.Pool, HideAndSeekTuning());
        RegisterHideAndSeekScene();
    }
    void BuildPanels(UIManager& ui) override {
        BuildHideAndSeekHuds(ui);
        BuildHideAndSeekScreens(ui);
    }
    void EquipPlayer(Player& player) override { AddPlayerChangeModel(player); }
    TexturePtr CardPicture() const override { return HideAndSeekCardPicture(); }

    void OnSelect() override { Game::Ui().LoadingInGame->LoadScene(SceneIndex::HideAndSeek); }

    void OnHome() override {
        UIManager& ui = Game::Ui();
        Player& player = Game::Player();
        PlayerChangeModel& disguise = *player.playerChangeModel;
        // Whenever it is left, the roulette included, the next visit deals a new role.
        ui.hasRandomTypeUi->StopRoulette();
        HideAndSeekController::LeaveRole();
        // `LeaveRole` hides one HUD, chosen by the role; these two calls cover both whatever the
        // role was.
        ui.hidderMoveUi->HideInfo();
        ui.seekerMoveUi->HideInfo();
        ui.seekerWinUi->Dismiss();
        ui.hidderWinUi->Dismiss();
        // Clearing the round comes before `UnloadScene`, since the round, its maps and the bots'
        // parent object all belong to that scene.
        if (HASMapSetUp* round = Round()) {
            round->ReturnAllToPool();
            round->hideAndSeekState = HideAndSeekState::SelectType;
            ui.seekerMoveUi->UpdateText();
            ui.hidderMoveUi->UpdateText();
            round->ActiveFalseMap();
            ui.LoadingInGame->UnloadScene(SceneIndex::HideAndSeek);
        }
        disguise.UnActiveHammer();
        player.Object().SetActive(true);
        ui.LosePanel->Hide();
    }

    void OnSettingsClosed() override {
        const HASMapSetUp* round = Round();
        // Once the round has a result, no HUD comes back. Before that the role decides which one
        // does, and a player still without a role gets neither.
        if (!round || round->HasResult()) return;
        switch (Game::Player().playerChangeModel->playerType) {
        case HASPlayerType::hidder: Game::Ui().hidderMoveUi->SetInfo(); break;
        case HASPlayerType::seeker: Game::Ui().seekerMoveUi->SetInfo(); break;
        case HASPlayerType::none: break;
        }
    }

    void OnWinContinued(int gold, bool) override {
        GameManager::Instance->AddGoldFx(gold, *GameManager::Instance, NextRound);
    }
    void OnRetry() override { NextRound(); }
};

} // namespace

std::unique_ptr<ModeFlow> MakeHideAndSeekFlow() { return std::make_unique<HideAndSeekFlow>(); }
