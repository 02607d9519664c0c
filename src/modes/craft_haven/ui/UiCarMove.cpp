/*
 * Drives the car from touch buttons and lets the player get out of it. A press marks its button as
 * held and passes one command to the car the player is driving; the release only clears the mark.
 * Getting out runs the other way: it frees the car, puts the player above it, and gives the camera
 * and the walking controls back.
 */
#include "modes/craft_haven/ui/UiCarMove.h"

#include "engine/ui/Control.h"
#include "game/camera/FollowPlayer.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerUse.h"
#include "modes/craft_haven/Usables.h"
#include "modes/craft_haven/ui/CraftHavenPanel.h"

namespace {
constexpr float kOutAbove = 3;
}

void ButtonCarMove::SetUpButton() {
    Control* control = Object().Find<Control>();
    if (!control) return;
    control->onPress.Connect(*this, [this] { OnClickDown(); });
    control->onRelease.Connect(*this, [this] { OnClickUp(); });
}

void ButtonCarMove::OnClickDown() {
    isPressed = true;
    // Without a player or a driven car, the press still counts as held but commands nothing.
    Player* player = Game::FindPlayer();
    CarController* car = player && player->playerCar ? player->playerCar->currentCar.Get() : nullptr;
    if (!car) return;
    switch (buttonType) {
    case ButtonState::Left: car->SteerLeft(); break;
    case ButtonState::Right: car->SteerRight(); break;
    case ButtonState::Up:
        car->isDecelerating = false;
        car->AccelerateForward();
        break;
    case ButtonState::Down:
        car->isDecelerating = false;
        car->Reverse();
        break;
    case ButtonState::None: break;
    }
}

void UiCarMove::OutCar() {
    Player& player = Game::Player();
    const Ref<CarController> driven = player.playerCar->currentCar;
    if (!driven) return;
    // Drops the car's links to the overlay's buttons before the overlay closes.
    driven->touchButtons = {};
    player.Object().SetActive(true);
    if (Car* car = driven->Object().Find<Car>()) car->isJoin = false;
    // Only the car's yaw is taken, so the player stands upright even when the car is tilted. A car
    // at height 1 puts the player at height 4.
    player.PlaceAt(driven->Object().Position() + Vec3{0, kOutAbove, 0}, driven->Object().EulerAngles().y);
    player.playerCar->currentCar = {};
    UIManager& ui = Game::Ui();
    IGCraftHavenPanel& hud = *ui.igCraftHavenPanel;
    if (hud.img_LockUse) hud.img_LockUse->SetActive(true);
    if (hud.btnUse) hud.btnUse->SetActive(false);
    FollowPlayer::Instance->ResetCam();
    hud.ShowMoveAndSelect(true);
    if (hud.camSetting) hud.camSetting->SetActive(true);
    Close();
}
