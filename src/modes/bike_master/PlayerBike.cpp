/*
 * Keeps the bike's boosters and handles the rider's death. Booster events reach
 * `PlayerBoosterBike` while it is enabled; it lists the active ones and changes the hop strength
 * on the `BicycleController` of the same object. A death first ends the boosters, then hands over
 * to the course if the popup is `Lose`, and is counted against the current checkpoint.
 */
#include "modes/bike_master/PlayerBike.h"

#include "engine/physics/Collider.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/Tags.h"
#include "game/data/TrackingNames.h"
#include "game/events/GameEvents.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "modes/bike_master/BicycleController.h"
#include "modes/bike_master/BikeMasterController.h"
#include "services/tracking/TrackingManager.h"

using PedalkitScripts::BicycleController;

void PlayerBoosterBike::OnEnable() { EventManager::Instance().AddListener(*this, &PlayerBoosterBike::OnBooster); }
void PlayerBoosterBike::OnDisable() { EventManager::Instance().RemoveListener(*this, &PlayerBoosterBike::OnBooster); }

void PlayerBoosterBike::OnBooster(const BoosterEvent& event) {
    BicycleController& bike = Object().Get<BicycleController>();
    // The search comes first so that a booster used twice is listed once.
    const auto listed = std::ranges::find(BoosterTypes, event.boosterType);
    if (event.use) {
        if (listed == BoosterTypes.end()) BoosterTypes.push_back(event.boosterType);
        // Only an unboosted hop is remembered. Without this check a second double jump would store
        // 50 as the bike's own strength, and ending the booster would change nothing.
        if (event.boosterType == BoosterType::doubleUp && bike.bunnyHopStrength != kDoubleJumpStrength) {
            ownHopStrength = bike.bunnyHopStrength;
            bike.bunnyHopStrength = kDoubleJumpStrength;
        }
        if (event.boosterType == BoosterType::Umbrella) bike.UseUmbrella();
        return;
    }
    if (listed != BoosterTypes.end()) BoosterTypes.erase(listed);
    // Back to the bike's own hop: a fixed value would leave every later hop as high as the boosted one.
    if (event.boosterType == BoosterType::doubleUp && ownHopStrength > 0) bike.bunnyHopStrength = ownHopStrength;
}

void PlayerBoosterBike::RemoveAllBooster() {
    BoosterTypes.clear();
    // Zero means that no double jump was ever taken on this bike, so there is nothing to give
    // back.
    if (ownHopStrength > 0) Object().Get<BicycleController>().bunnyHopStrength = ownHopStrength;
    Game::Ui().ResetAllBooster();
}

void PlayerBike::SetInfo() { FollowPlayer::Instance->SetTarget(*LookAt); }

void PlayerBike::SetUseJoystick(bool use) {
    useJoystick = use;
    Game::Ui().floatingJoystick->Object().SetActive(use);
}

void PlayerBike::SetStabilisers(bool on) {
    // The box and its model switch together, so what is seen matches what carries the bike.
    Collider->SetEnabled(on);
    if (stabilisers) stabilisers->SetActive(on);
}

void PlayerBike::Die(PopupType popupType) {
    // Several kill triggers can be touched in one fall; the flag lets only the first one count.
    // Nothing here clears it.
    if (isDying) return;
    isDying = true;
    playerBoosterBike->RemoveAllBooster();
    if (popupType == PopupType::Lose) {
        if (BikeMasterController* course = BikeMasterController::Instance.Get())
            course->StartDeath(Object().Position());
    }
    // `CheckPointBike::ProcessSave` sets this back to zero when another checkpoint is reached.
    ++deathsAtCurrentCheckpoint;
    TrackingManager::TrackEvent(TrackingEvent::die_at_check_point, std::to_string(currentCheckpointID),
                                std::string(EnumName(Game::Type())));
}

void PlayerBike::OnTriggerEnter(::Collider& other) {
    if (other.Object().HasTag(Tag::GroundDie)) Die(PopupType::Lose);
}
