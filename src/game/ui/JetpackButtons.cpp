/*
 * Turns presses on the two buttons into the start and end of a hold on the player's jetpack, which
 * is looked up anew at each event.
 */
#include "game/ui/JetpackButtons.h"

#include "game/manager/Game.h"
#include "game/player/Player.h"

namespace {

// Null without a player or a jetpack; the buttons then do nothing but click.
PlayerJetpack* Jetpack() {
    Player* player = Game::FindPlayer();
    return player ? player->playerJetpack.Get() : nullptr;
}

} // namespace

void BtnJetpackUp::OnPointerDown(const PointerEventData&) {
    Game::PlaySfx(SoundName::SfxClickButton);
    if (PlayerJetpack* jetpack = Jetpack()) jetpack->OnMoveUpHoldStart();
}

void BtnJetpackUp::OnPointerUp(const PointerEventData&) {
    if (PlayerJetpack* jetpack = Jetpack()) jetpack->OnMoveUpHoldEnd();
}

// Runs even if the button was not held, so OnMoveUpHoldEnd must bear a call without a start.
void BtnJetpackUp::OnDisable() {
    if (PlayerJetpack* jetpack = Jetpack()) jetpack->OnMoveUpHoldEnd();
}

void BtnJetpackDown::OnPointerDown(const PointerEventData&) {
    Game::PlaySfx(SoundName::SfxClickButton);
    if (PlayerJetpack* jetpack = Jetpack()) jetpack->OnMoveDownHoldStart();
}

void BtnJetpackDown::OnPointerUp(const PointerEventData&) {
    if (PlayerJetpack* jetpack = Jetpack()) jetpack->OnMoveDownHoldEnd();
}

void BtnJetpackDown::OnDisable() {
    if (PlayerJetpack* jetpack = Jetpack()) jetpack->OnMoveDownHoldEnd();
}
