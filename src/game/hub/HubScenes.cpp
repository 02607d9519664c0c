/*
 * Assembles the two lasting scenes in code. The boot scene holds the services, the managers and
 * the loading screen; the hub scene holds the interface, the home stage and the panels of each
 * mode. The builders pass the UIManager along and fill in its references, so the order of the
 * calls matters: whatever reads a panel must come after the call that builds it.
 */
#include "game/hub/HubScenes.h"

#include "engine/base/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/tween/TweenAnimation.h"
#include "framework/core/FastPoolManager.h"
#include "framework/core/TickManager.h"
#include "game/camera/TouchField.h"
#include "game/data/Tags.h"
#include "game/hub/HomePanel.h"
#include "game/hub/HomeStage.h"
#include "game/hub/Loading.h"
#include "game/hub/ShopPanel.h"
#include "game/hub/ui/HubPanels.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/AudioManager.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "game/ui/Panels.h"
#include "services/Services.h"
#include "services/local/HouseAds.h"

namespace {

/// The bar fills about as fast as the offline services answer.
constexpr float kBootBarSeconds = 1;

SceneObject& BuildTouchControls(UIManager& ui) {
    SceneObject& controls = AddCanvasLayer(ui, "TouchControls", PanelOrder::Controls);
    ui.touchField = AddTouchArea(controls, Stretched(), "TouchField").Object().Add<TouchField>();
    ui.floatingJoystick = AddJoystick(AddSafeArea(controls));
    // Starts switched off; HomeStage switches the controls on when it hides the island, and off
    // again when it shows it.
    return controls.SetActive(false);
}

void AddDrift(SceneObject& object, float height, float seconds) {
    // Moves relative to where the object stands, there and back for ever. A height of 0.6 over 4
    // seconds makes a full cycle of 8, and a negative height sets off downwards.
    object.Add<TweenAnimation>(TweenAnimation::Settings{.to = kUp * height,
                                                        .seconds = seconds,
                                                        .ease = Ease::InOutSine,
                                                        .loops = Tween::kForever,
                                                        .loopType = LoopType::Yoyo,
                                                        .relative = true,
                                                        .autoPlay = true});
}

// Seen from -z, with the pedestal to the left of the cards.
void BuildHomeStage(SceneObject& root, SceneObject& touchControls) {
    auto& stage = root.AddChild("HomeStage").Add<HomeStage>();
    // Must start switched off: HomeStage only sets up the player, the lighting and the controls
    // when it finds the island inactive, so an active one would skip all that.
    SceneObject& island = stage.Object().AddChild("Island").SetActive(false);
    stage.island = island;
    stage.touchControls = touchControls;

    // The box is 1 high and centred at -0.5, so its top lies at y = 0, level with the pedestal.
    AddModel(island, "home_island").Add<BoxCollider>(Vec3{3, 1, 3}, Vec3{0, -0.5f, 0});
    // The periods differ, so that the islets and the balloon do not bob in step.
    AddDrift(AddModel(island, "home_islet", {13, 1.5f, 22}), 0.6f, 4);
    AddDrift(AddModel(island, "home_islet", {-9, 3, 20}).SetLocalEuler({0, 140, 0}), -0.5f, 3.3f);
    AddDrift(AddModel(island, "home_balloon", {-2.5f, 5.2f, 24}), 0.8f, 5);
    stage.pedestal = island.AddChild("Pedestal").SetLocalEuler({0, 160, 0});

    // A child of the island, so the camera comes and goes with it and needs no switching of its
    // own.
    stage.camera = island.AddChild("Camera", {3.35f, 1.75f, -7.8f}).SetLocalEuler({6, 0, 0}).Add<Camera>();
    stage.camera->priority = 100;
    // Draws every layer except Preview.
    stage.camera->cullingMask = ~MaskOf(Layer::Preview);
}

} // namespace

void BuildBootScene(SceneObject& root) {
    // The services are built before the managers and the loading screen that follow.
    Services::Build(root);
    root.AddChild("UpdateManager").Add<TickManager>();
    root.AddChild("GameManager").Add<GameManager>();
    root.AddChild("GameController").Add<GameController>();
    AudioManager::Build(root.AddChild("AudioManager"));

    SceneObject& screen = root.AddChild("Loading");
    screen.Add<Canvas>();
    auto& loading = screen.Add<Loading>();
    loading.slider = AddLoadingScreen(screen);
    loading.timeProgress = kBootBarSeconds;
}

void BuildHubScene(SceneObject& root) {
    root.AddChild("FastPoolManager").Add<FastPoolManager>();

    UIManager& ui = AddUiManager<UIManager>(root.AddChild("UIManager"));
    // The controls are built first, as the argument, because the stage keeps a reference to them.
    BuildHomeStage(root, BuildTouchControls(ui));
    BuildHomePanel(ui);
    BuildCounters(ui);
    BuildSettingPanel(ui);
    BuildShopPanel(ui, root);
    BuildLeaderBoard(ui, root);
    BuildRoundPanels(ui);
    BuildOverlays(ui);
    // Each mode adds its own panels to the shared UIManager, so a new mode needs no change here.
    for (ModeFlow* mode : Modes::All()) mode->BuildPanels(ui);
    BuildDebugConsole(ui);
    ui.FillListBtnBooster();

    // Reads the cards that BuildHomePanel has set up, so it has to come after it. A card without
    // an icon registers no picture.
    for (const auto& [mode, card] : ui.HomePanel->_homeInfos) {
        if (card.icon) HouseAds::Get().SetPicture(std::string(EnumName(mode)), card.icon);
    }
    // A function and not a value, because the mode changes during play. It gives the same EnumName
    // under which the pictures were registered, and an empty name while no mode is on.
    HouseAds::Get().SetPlaying([]() -> std::string_view {
        const GameType playing = Game::Type();
        return playing == GameType::None ? std::string_view() : EnumName(playing);
    });
}
