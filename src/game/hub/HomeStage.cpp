/*
 * Swaps the home island and the touch controls as scenes come and go. An additive load hides the
 * island at once, and OnLateUpdate brings it back when a single scene is left.
 */
#include "game/hub/HomeStage.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/data/GameConfig.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"

namespace {
constexpr float kFieldOfView = 36;
}

void HomeStage::OnCreate() {
    Scenes::OnLoaded().Connect(*this, [this](Scene&, SceneLoadMode mode) {
        if (mode == SceneLoadMode::Additive) SetShown(false);
    });
}

void HomeStage::OnLateUpdate() {
    // The check for a hidden island makes this run once per return, not every frame. The busy
    // check keeps the island away while another scene is on its way.
    if (!island->IsActive() && Scenes::Loaded().size() == 1 && !Scenes::IsBusy()) SetShown(true);
    // The view widens as the interface does, so that the player stands beside the cards on every screen.
    const float tallness = Screen::Size().y / Canvas::PixelsPerUnit() / Canvas::kDesignSize.y;
    // Scales the tangent and not the angle, as the visible height goes by the tangent: a tallness
    // of 1 keeps 36 degrees, and 2 gives about 66.
    camera->fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(kFieldOfView / 2)) * tallness));
}

void HomeStage::SetShown(bool shown) {
    island->SetActive(shown);
    touchControls->SetActive(!shown);
    if (!shown) return;
    Player& player = Game::Player();
    Game::Config().lightingDataCollection.SetLightingData(GameType::None);
    Game::Config().playerConfigCollection.SetPlayerConfig(GameType::None, player);
    player.PlaceAt(pedestal->Position(), pedestal->EulerAngles().y);
    player.playerAnimator->SetIDle();
}
