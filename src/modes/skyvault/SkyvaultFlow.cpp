/*
 * Connects the hub to the sky course: it registers the course's templates, scene and debug
 * actions, builds its panel, and answers the hub's select, home, win, retry and skip events. Most
 * of the work is passed on to the round controller and the stage manager. Both are looked up at
 * each event and checked for null, since they are there only while the course is.
 */
#include "modes/skyvault/SkyvaultFlow.h"

#include "game/data/SceneIndex.h"
#include "game/hub/LoadingInGame.h"
#include "game/manager/DebugOptions.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/skyvault/SkyvaultController.h"
#include "modes/skyvault/SkyvaultStageManager.h"
#include "modes/skyvault/scenes/SkyCourse.h"
#include "modes/skyvault/scenes/Templates.h"
#include "modes/skyvault/ui/SkyvaultPanel.h"

namespace {

SkyvaultController* Round() { return SkyvaultController::Instance.Get(); }
SkyvaultStageManager* Stages() { return SkyvaultStageManager::Instance.Get(); }

class SkyvaultFlow final : public ModeFlow {
    void Load(GameManager& manager) override {
        FillSkyvaultTemplates(*manager.Pool);
        RegisterSkyvaultCourse();
        DebugOptions& debug = DebugOptions::Current();
        // The actions look the manager up when they are triggered instead of capturing it, because
        // Load binds them without a course having to be open.
        debug.Bind(DebugOptions::NextCheckpointSV, [] {
            if (SkyvaultStageManager* stages = Stages()) stages->SkipToNextCheckpoint();
        });
        debug.Bind(DebugOptions::ReloadCheckpointSV, [] {
            if (SkyvaultStageManager* stages = Stages()) stages->BackToBeforeCheckpoint();
        });
    }
    void BuildPanels(UIManager& ui) override { BuildSkyvaultPanel(ui); }
    TexturePtr CardPicture() const override { return SkyvaultCardPicture(); }

    void OnSelect() override { Game::Ui().LoadingInGame->LoadScene(SceneIndex::Skyvault); }

    void OnHome() override {
        // The player stays in the hub, whatever it stood on.
        Game::Player().Object().SetParent(nullptr);
        Game::Ui().SkyvaultPanel->Hide();
        Game::Ui().LoadingInGame->UnloadScene(GameController::Instance->indexScene);
    }

    // The gold is paid before the course is looked up, so the reward does not depend on the course
    // still being there.
    void OnWinContinued(int gold, bool doubled) override {
        if (doubled) {
            Game::Profile().AddGold(gold);
        } else {
            GameManager::Instance->AddGoldFx(gold);
        }
        SkyvaultStageManager* stages = Stages();
        SkyvaultController* round = Round();
        if (!stages || !round) return;
        // Progress must be set before Restart, which places the player at the current index. With
        // 12 checkpoints this asks for 11; SetStage ignores it when progress is already there, and
        // also ignores the -1 of an empty list.
        stages->SetStage(int(stages->Checkpoints().size()) - 1);
        // The single reward puts the player back on the last checkpoint, to run the last stage again.
        if (doubled) {
            round->PlayOn();
        } else {
            round->Restart();
        }
    }

    void OnRetry() override {
        if (SkyvaultController* round = Round()) {
            round->CountDie = 0;
            round->Restart();
        }
    }
    bool OffersSkip() const override { return true; }
    void OnSkip() override {
        // Only the count is reset here. The skip itself revives and places the player, and at the
        // last checkpoint it does nothing.
        if (SkyvaultController* round = Round()) round->CountDie = 0;
        if (SkyvaultStageManager* stages = Stages()) stages->SkipToNextCheckpoint();
    }
};

} // namespace

std::unique_ptr<ModeFlow> MakeSkyvaultFlow() { return std::make_unique<SkyvaultFlow>(); }
