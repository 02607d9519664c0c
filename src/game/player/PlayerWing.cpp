/*
 * Switches the player between walking and winged flight, and shows the wings that match the worn
 * Premium outfit. UseWing toggles the state and SetInfo resets it; both keep isUseWing, the body's
 * gravity and the weightless flag in step, so a change to one needs the others. During flight each
 * physics step turns climb into vertical speed.
 */
#include "game/player/PlayerWing.h"

#include "framework/core/EventManager.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/craft_haven/ui/CraftHavenPanel.h"

namespace {

int WornPremium() {
    const AccessoryUnit* worn = Game::Profile().ShopProfile.GetProfileUsing(AccessoryType::Premium);
    // Nothing worn counts as id 0, which selects the first model in listWings.
    return worn ? worn->ID : 0;
}

void SetShown(const Ref<SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

} // namespace

void PlayerWing::OnStart() { EventManager::Instance().AddListener(*this, &PlayerWing::ChangeOutFit); }

void PlayerWing::SetInfo() {
    isUseWing = false;
    climb = 0;
    ActiveFalseAllWing();
    Player& player = Object().Get<Player>();
    player.rb->useGravity = true;
    player.playerMove->isWeightless = false;
    if (IGCraftHavenPanel* hud = Game::Ui().igCraftHavenPanel.Get()) {
        SetShown(hud->btnWingReward, true);
        SetShown(hud->btnWingMove, false);
        SetShown(hud->btnMove, true);
        SetShown(hud->btnJump, true);
    }
    OnChangeWings(WornPremium());
}

void PlayerWing::ActiveFalseAllWing() {
    for (const Ref<SceneObject>& wing : listWings) SetShown(wing, false);
}

void PlayerWing::UseWing() {
    isUseWing = !isUseWing;
    // Clears what a flight button had asked for, so that a new flight starts level.
    climb = 0;
    OnChangeWings(WornPremium());
    Player& player = Object().Get<Player>();
    player.isJump = false;
    if (IGCraftHavenPanel* hud = Game::Ui().igCraftHavenPanel.Get()) {
        SetShown(hud->btnJump, !isUseWing);
        SetShown(hud->btnMove, true);
    }
    player.playerMove->isWeightless = isUseWing;
    player.rb->useGravity = !isUseWing;
    // Taking off stops a fall or a run at once; switching the wings off keeps the present
    // velocity.
    if (isUseWing) player.rb->velocity = {};
}

void PlayerWing::OnChangeWings(int id) {
    // An id beyond the list hides every model: with three models, id 5 matches none of 0, 1 and 2.
    for (std::size_t i = 0; i < listWings.size(); ++i) SetShown(listWings[i], isUseWing && int(i) == id);
}

void PlayerWing::ChangeOutFit(const OutFitChangeEvent& e) {
    // The id is taken from the event, so the result does not depend on whether the profile has
    // been updated yet.
    if (e.type == AccessoryType::Premium) OnChangeWings(e.id);
}

// Flying keeps the player at its height, unless a flight button is held.
void PlayerWing::OnPhysicsStep() {
    if (!isUseWing) return;
    Rigidbody& body = *Object().Get<Player>().rb;
    // Only y is overwritten, so the sideways speed is kept.
    body.velocity.y = climb;
}
