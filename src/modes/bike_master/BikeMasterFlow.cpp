/*
 * Plugs the course into the game's ModeFlow hooks. Load fills the bike templates, registers the
 * course and binds two debug actions; selecting the mode loads the scene, and going home lets the
 * course clean up before the scene is unloaded. The controller is there only while its scene is
 * loaded, so it is looked up at each use and may be null.
 */
#include "modes/bike_master/BikeMasterFlow.h"

#include "engine/physics/Physics.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/SceneIndex.h"
#include "game/hub/LoadingInGame.h"
#include "game/manager/DebugOptions.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/bike_master/BikeMasterController.h"
#include "modes/bike_master/CheckPointBike.h"
#include "modes/bike_master/scenes/BikeCourse.h"
#include "modes/bike_master/ui/BikeMasterPanel.h"

namespace {

BikeMasterController* Course() { return BikeMasterController::Instance.Get(); }

/// The checkpoint list of the course being ridden; null elsewhere.
CheckPointControllerBike* CheckPoints() {
    BikeMasterController* course = Course();
    return course ? course->checkPointControllerBike.Get() : nullptr;
}

class BikeMasterFlow final : public ModeFlow {
    void Load(GameManager& manager) override {
        FillBikeTemplates(*manager.Pool);
        RegisterBikeCourse();
        DebugOptions& debug = DebugOptions::Current();
        // Bound in Load, when no course need be there yet, so the list is looked up as the action
        // fires and not captured; off the course nothing happens.
        debug.Bind(DebugOptions::NextCheckpointBike, [] {
            if (CheckPointControllerBike* list = CheckPoints()) list->NextCheckPoint();
        });
        debug.Bind(DebugOptions::BackCheckpointBike, [] {
            if (CheckPointControllerBike* list = CheckPoints()) list->BackCheckPoint();
        });
    }
    void BuildPanels(UIManager& ui) override { BuildBikeMasterPanel(ui); }
    TexturePtr CardPicture() const override { return BikeCardPicture(); }

    void OnSelect() override { Game::Ui().LoadingInGame->LoadScene(SceneIndex::BikeMaster); }

    void OnHome() override {
        // Leave works on the live course, so it has to come before UnloadScene.
        if (BikeMasterController* course = Course()) course->Leave();
        // Also when the bike died in flight and there was none to land.
        Physics::SetGravity(Physics::kEarthGravity);
        UIManager& ui = Game::Ui();
        ui.LoadingInGame->UnloadScene(GameController::Instance->indexScene);
        // Leave shows the joystick too, but it is skipped when no course is found.
        ui.floatingJoystick->Object().SetActive(true);
        ui.bikeMasterPanel->Hide();
        FollowPlayer::Instance->SetTarget(*Game::Player().pointLookAt);
    }
};

} // namespace

std::unique_ptr<ModeFlow> MakeBikeMasterFlow() { return std::make_unique<BikeMasterFlow>(); }
