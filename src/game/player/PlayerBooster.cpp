/*
 * Switches boosters on and off through events. UseBooster and its timer raise a BoosterEvent;
 * OnUseBooster receives it, sets the effects, keeps BoosterTypes in step and calls Apply or Undo,
 * which change the player, its live config or gravity. SetInfo and RemoveAllBooster empty the list
 * directly, without raising a BoosterEvent themselves.
 */
#include "game/player/PlayerBooster.h"

#include "game/data/GameConfig.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"

namespace {
constexpr float kSpringJumpFactor = 2.5f;
constexpr float kGrowthFactor = 1.5f;
constexpr float kGrowthSeconds = 0.5f;

// Undo reads its values from here because Apply scales the live config in place, which leaves no
// original there to return to.
PlayerConfig ModeTuning() { return Game::Config().playerConfigCollection.GetPlayerConfig(Game::Type()); }
} // namespace

void PlayerBooster::OnEnable() { EventManager::Instance().AddListener(*this, &PlayerBooster::OnUseBooster); }
void PlayerBooster::OnDisable() { EventManager::Instance().RemoveListener(*this, &PlayerBooster::OnUseBooster); }

void PlayerBooster::SetInfo() {
    BoosterTypes.clear();
    // Arms the hazards again, which Revive leaves harmless.
    player->playerHealth->isTrigger = true;
    _ieStopBooster.Stop();
}

void PlayerBooster::UseBooster(BoosterType type, float seconds) {
    // A booster that is already on is ignored: using it again neither stacks it nor prolongs its
    // time.
    if (BoosterUse(type)) return;
    BoosterTypes.push_back(type);
    EventManager::Instance().Raise(BoosterEvent(type, true));
    // Zero seconds starts no timer, so the booster lasts until an event or a reset ends it.
    if (seconds != 0) _ieStopBooster = StartSequence(StopBoosterAfter(type, seconds));
}

Sequence PlayerBooster::StopBoosterAfter(BoosterType type, float seconds) {
    co_await Wait{seconds};
    // If the booster was taken off during the wait, nothing is erased and no second ending is
    // announced.
    if (std::erase(BoosterTypes, type) > 0) EventManager::Instance().Raise(BoosterEvent(type, false));
}

void PlayerBooster::OnUseBooster(const BoosterEvent& event) {
    const BoosterType type = event.boosterType;
    if (type == BoosterType::shield) shieldObject->SetActive(event.use);
    if (type == BoosterType::speedUp) EffectSpeedUp->SetActive(event.use);
    if (type == BoosterType::WildGrowth) ScaleUpEffect->SetActive(event.use);
    // UseBooster has listed the type before its event arrives, while an event raised elsewhere may
    // not have. Erasing first leaves it listed once in both cases.
    std::erase(BoosterTypes, type);
    if (event.use) BoosterTypes.push_back(type);
    // Needs the updated list, from which it decides whether the jetpack shows.
    ChangeSkeleton();
    event.use ? Apply(type) : Undo(type);
}

void PlayerBooster::Apply(BoosterType type) {
    PlayerConfig& config = player->playerConfig;
    switch (type) {
    case BoosterType::jetpack:
        player->rb->useGravity = false;
        player->rb->velocity = {};
        break;
    case BoosterType::shield:
        player->isCannotMove = false;
        SetShield(true);
        break;
    case BoosterType::doubleUp: player->jumpState = JumpState::Double; break;
    case BoosterType::speedUp: player->playerMove->ChangeSpeed(); break;
    case BoosterType::Spring:
        config.jumpForce *= kSpringJumpFactor;
        Physics::SetGravity(Physics::kEarthGravity);
        break;
    case BoosterType::WildGrowth:
        growth = Tweens().Scale(Object(), Object().LocalScale() * kGrowthFactor, kGrowthSeconds);
        config.hp = config.maxHp;
        config.speed *= kGrowthFactor;
        player->UpdateHp();
        break;
    default: break;
    }
}

void PlayerBooster::Undo(BoosterType type) {
    PlayerConfig& config = player->playerConfig;
    switch (type) {
    case BoosterType::jetpack:
        player->rb->useGravity = true;
        player->isFlying = false;
        break;
    case BoosterType::shield: SetShield(false); break;
    case BoosterType::doubleUp: player->jumpState = JumpState::Single; break;
    case BoosterType::speedUp: config.speed = ModeTuning().speed; break;
    case BoosterType::Spring:
        config.jumpForce = ModeTuning().jumpForce;
        Physics::SetGravity(kUp * ModeTuning().gravity);
        break;
    case BoosterType::WildGrowth:
        Shrink();
        if (Game::Type() != GameType::ToiletWar) break;
        Game::Config().playerConfigCollection.SetPlayerConfig(GameType::ToiletWar, *player);
        player->UpdateHp();
        // Setting the mode's config also resets the speed, so a speedUp that is still running is
        // applied again.
        if (BoosterUse(BoosterType::speedUp)) player->playerMove->ChangeSpeed();
        break;
    default: break;
    }
}

void PlayerBooster::SetShield(bool on) {
    // The three flags move together: isTrigger lets hazards hurt, IsShielded is what GetShield
    // reports, and HasSheild makes Damageable ignore hits.
    player->playerHealth->isTrigger = !on;
    player->playerHealth->IsShielded = on;
    player->Damageable->HasSheild = on;
}

void PlayerBooster::Shrink() {
    // A growth still under way would go on scaling the body after the reset.
    growth.Kill();
    Object().SetLocalScale(1);
}

void PlayerBooster::RemoveAllBooster() {
    // Emptied first, so that ChangeSkeleton hides the jetpack.
    BoosterTypes.clear();
    ChangeSkeleton();
    for (const Ref<SceneObject>& effect : {shieldObject, EffectSpeedUp, ScaleUpEffect}) effect->SetActive(false);
    // Undone whether or not they were on, which works because these cases write fixed resting
    // values. For the shield that includes arming the hazards.
    for (const BoosterType type : {BoosterType::jetpack, BoosterType::shield, BoosterType::doubleUp}) Undo(type);
    Shrink();
    player->playerJetpack->SwitchOff();
    player->isCannotMove = false;
    player->playerAnimator->SetIDle();
    Game::Ui().ResetAllBooster();
}

void PlayerBooster::ChangeSkeleton() {
    jetPackObject->SetActive(BoosterUse(BoosterType::jetpack));
    // The ball follows its own flag and not the list, so clearing the boosters does not take it
    // away.
    basketballObject->SetActive(holdsBasketball);
}
