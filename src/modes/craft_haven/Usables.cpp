/*
 * Runs the things the player can use in the town. CarController turns held buttons into throttle,
 * steering and brake on each physics step, while Car switches camera, arrow and outline to match
 * isJoin. The hoop's trigger raises a ScoreEvent, and a Scoreboard that is enabled counts it
 * without knowing the hoop.
 */
#include "modes/craft_haven/Usables.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerUse.h"
#include "modes/craft_haven/ui/UiCarMove.h"

void ObjectCanUse::OnStart() {
    if (outLine) outLine->SetEnabled(false);
}

void CarController::SetUpTouchControls() {
    for (const Ref<ButtonCarMove>& button : touchButtons) {
        // Clears a press left over from earlier, so that the car does not drive off by itself.
        if (button) button->isPressed = false;
    }
}

// Held buttons drive; with none held the car coasts to a stop.
void CarController::OnPhysicsStep() {
    if (!vehicle) return;
    const auto held = [this](Slot slot) { return touchButtons[slot] && touchButtons[slot]->isPressed; };
    // Throttle and steering start from zero on each step, so letting go of a button takes effect
    // at the next one.
    vehicle->throttle = 0;
    vehicle->steer = 0;
    // Forward wins when both pedals are held.
    if (held(ThrottleSlot)) {
        isDecelerating = false;
        AccelerateForward();
    } else if (held(ReverseSlot)) {
        isDecelerating = false;
        Reverse();
    } else {
        isDecelerating = true;
    }
    if (held(TurnLeftSlot)) SteerLeft();
    // Written after the left turn, so with both held the car steers right.
    if (held(TurnRightSlot)) SteerRight();
    vehicle->brake = held(HandbrakeSlot) ? 1.0f : 0.0f;
}

void Car::OnUpdate() {
    UIManager& ui = Game::Ui();
    // The state is applied anew each frame, so whoever changes isJoin need not touch the camera,
    // arrow or outline.
    if (isJoin) {
        if (ui.RaycastTarget) ui.RaycastTarget->SetActive(false);
        if (cam) cam->SetEnabled(true);
        if (objArrow) objArrow->SetActive(false);
        if (objectCanUse && objectCanUse->outLine) objectCanUse->outLine->SetEnabled(false);
        return;
    }
    if (ui.RaycastTarget) ui.RaycastTarget->SetActive(true);
    if (cam) cam->SetEnabled(false);
    if (objArrow) objArrow->SetActive(true);
    const Player* player = Game::FindPlayer();
    // Otherwise the aim switches it.
    const bool hasCar = player && player->playerCar && player->playerCar->currentCar;
    if (hasCar && objectCanUse && objectCanUse->outLine) objectCanUse->outLine->SetEnabled(true);
}

void ScoreBasketball::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(Tag::Basketball)) EventManager::Instance().Raise(ScoreEvent{});
}

// Paired with OnDisable, so that a disabled board neither counts nor pays.
void Scoreboard::OnEnable() { EventManager::Instance().AddListener(*this, &Scoreboard::OnScore); }
void Scoreboard::OnDisable() { EventManager::Instance().RemoveListener(*this, &Scoreboard::OnScore); }
void Scoreboard::OnStart() {
    if (scoreText) scoreText->text = std::to_string(score);
}

void Scoreboard::OnScore(const ScoreEvent&) {
    // With maxScore at 3 the score runs 0, 1, 2, and the third basket finds 2 >= 2, pays and
    // starts again at 0. The board therefore never shows 3.
    if (score >= maxScore - 1) {
        score = 0;
        GameManager::Instance->AddGoldFX_Haven(kPayout);
    } else {
        ++score;
    }
    if (scoreText) scoreText->text = std::to_string(score);
}
