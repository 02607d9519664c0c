/*
 * Connects Color Block Run to the game's shared flow of loading, panels, home, win and retry. Load
 * reads the levels and registers templates and stages, BuildPanels makes the mode's panels, and
 * the later hooks pass the event to the round of the variant in play, chosen by CurrentBlockMode.
 * The rounds are reached through the controllers' static instances, which can be null, so each use
 * tests them. Handlers on shared objects check the game type before they act.
 */
#include "modes/color_block_run/ColorBlockRunFlow.h"

#include "engine/base/Content.h"
#include "game/data/GameConfig.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/LosePanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/color_block_run/ColorBlockData.h"
#include "modes/color_block_run/ColorBlockRunMapControllerRefactor.h"
#include "modes/color_block_run/MapColorController.h"
#include "modes/color_block_run/scenes/Stages.h"
#include "modes/color_block_run/scenes/Templates.h"
#include "modes/color_block_run/ui/ColorBlockRunPanel.h"
#include "modes/color_block_run/ui/RandomMapColorPanel.h"

namespace {

/// The places to start of the Run track's deck.
constexpr int kRunSpawnPoints = 8;

// Null while there is no such controller, so test the result each time and do not keep it.
MapColorController* Drop() { return MapColorController::Instance.Get(); }
ColorBlockRunMapControllerRefactor* Run() { return ColorBlockRunMapControllerRefactor::Instance.Get(); }

class ColorBlockRunFlow final : public ModeFlow {
    void Load(GameManager& manager) override {
        const GameConfig& config = *manager.GameConfig;
        // What the levels are checked against: the palette and names come from the configuration,
        // so manager.GameConfig must be set before Load.
        const LevelLimits limits{.colors = int(config.colors.size()),
                                 .names = int(config.playerNames.size()),
                                 .spawnPoints = kRunSpawnPoints};
        // A level that breaks these limits is refused here, before any template or stage is set
        // up.
        manager.ColorDropData = std::make_shared<ColorDropData>(ContentNode::Load("tables/color_drop.json"), limits);
        manager.ColorBlockRunData =
            std::make_shared<ColorBlockRunData>(ContentNode::Load("tables/color_run.json"), limits);
        FillColorBlockTemplates(*manager.Pool);
        RegisterColorBlockStages();
    }
    void BuildPanels(UIManager& ui) override {
        BuildColorBlockRunPanel(ui);
        BuildRandomMapColorPanel(ui);
        // The lose panel takes the place of the HUD.
        ColorBlockRunPanel& hud = *ui.colorBlockRunPanel;
        ui.LosePanel->onOpened.Connect(hud, [&hud] {
            // The lose panel belongs to the shared UI, so without this test a loss in another mode
            // would hide this HUD too.
            if (Game::Type() == GameType::ColorRun) hud.Hide();
        });
    }
    void EquipPlayer(Player& player) override {
        // Touching the destination or the fall plane stops the clock of a game in play.
        player.playerHealth->onRunDecided.Connect(player, [] {
            // The player is shared as well; the test leaves other modes alone.
            if (Game::Type() == GameType::ColorRun) Game::Ui().colorBlockRunPanel->PauseCountdown();
        });
    }
    // Reads ColorDropData, so Load must have run before the card is drawn.
    TexturePtr CardPicture() const override { return ColorBlockCardPicture(*GameManager::Instance->ColorDropData); }

    void OnSelect() override { Game::Ui().randomMapColorPanel->SetInfo(BlockMode::none); }

    void OnHome() override {
        UIManager& ui = Game::Ui();
        ui.colorBlockRunPanel->OnHome();
        // Both rounds are stopped whatever the current mode, and before the scene is unloaded, so
        // that no sequence runs on into objects that are going away.
        if (MapColorController* round = Drop()) round->StopSequences();
        if (ColorBlockRunMapControllerRefactor* round = Run()) round->StopSequences();
        const std::string& scene = GameController::Instance->sceneString;
        // With no scene name recorded there is nothing to unload.
        if (!scene.empty()) ui.LoadingInGame->UnloadScene(scene);
        ui.colorBlockRunPanel->Hide();
        ui.randomMapColorPanel->StopSequences();
        ui.randomMapColorPanel->Hide();
    }

    void OnWinContinued(int gold, bool) override {
        // The round moves on before the selection panel opens. If the controller is already gone,
        // the panel and the gold still follow.
        switch (GameManager::Instance->CurrentBlockMode) {
        case BlockMode::ColorDrop:
            if (MapColorController* round = Drop()) round->PassLevel();
            break;
        case BlockMode::ColorRun:
            if (ColorBlockRunMapControllerRefactor* round = Run()) round->PassLevel();
            break;
        // With no variant chosen, no panel opens and no gold is added.
        case BlockMode::none: return;
        }
        Game::Ui().randomMapColorPanel->SetInfo(BlockMode::none);
        GameManager::Instance->AddGoldFx(gold);
    }

    void OnRetry() override {
        // A retry restarts the round that is already there; it opens no panel and adds no gold.
        // Without a variant or a controller it does nothing.
        switch (GameManager::Instance->CurrentBlockMode) {
        case BlockMode::ColorDrop:
            if (MapColorController* round = Drop()) round->RestartLevel();
            break;
        case BlockMode::ColorRun:
            if (ColorBlockRunMapControllerRefactor* round = Run()) round->RestartLevel();
            break;
        case BlockMode::none: break;
        }
    }
    /// A round lost is played again or left; the lose panel's skip only closes it.
    void OnSkip() override {}
};

} // namespace

// The class is local to its unnamed namespace, so other code makes one through this function and
// sees only ModeFlow.
std::unique_ptr<ModeFlow> MakeColorBlockRunFlow() { return std::make_unique<ColorBlockRunFlow>(); }
