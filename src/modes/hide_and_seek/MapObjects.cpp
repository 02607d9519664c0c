/*
 * Reacts to engine callbacks: a map places the player when enabled, a box turns solid on the
 * player's exit, and the doors check the round's state every frame.
 */
#include "modes/hide_and_seek/MapObjects.h"

#include "engine/physics/Collider.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/HideAndSeekController.h"

void Map::SetInfo() {
    Player& player = Game::Player();
    player.PlaceAt(spawnPlayer->Position(), spawnPlayer->EulerAngles().y);
}

void WaittingRoom::OnUpdate() {
    const HideAndSeekController* controller = HideAndSeekController::Instance.Get();
    if (!controller || controller->mapSetUp->hideAndSeekState != HideAndSeekState::StartGame) return;
    const float step = kDoorSpeed * Time::Delta();
    const auto slide = [step](SceneObject& door, const SceneObject& open) {
        const Vec3 gap = open.Position() - door.Position();
        const float left = Length(gap);
        // The last step lands exactly on the target. A door already there has `left` 0 and takes
        // this branch too, so `step / left` never divides by zero. At 60 frames a second a step is
        // 0.05 m.
        door.SetPosition(left <= step ? open.Position() : door.Position() + gap * (step / left));
    };
    slide(*door1, *currentPosDoor1Open);
    slide(*door2, *currentPosDoor2Open);
}

void BoxCheck::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tag::Player)) boxCollider->SetTrigger(false);
}
