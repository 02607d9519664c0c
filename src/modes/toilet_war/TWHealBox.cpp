/*
 * Heals the player on touch, at once while the free use lasts and otherwise after the ring fills
 * and an ad pays its reward. Both paths go through RewardComplete, which records the use, heals,
 * and returns the box to the pool. The heal raises an event on which the enabled boxes read the
 * profile again and show or hide their gauges.
 */
#include "modes/toilet_war/TWHealBox.h"

#include "engine/physics/Collider.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/toilet_war/RadialProcess.h"
#include "services/ads/AdManager.h"

namespace {
constexpr Vec3 kHealEffectLift{0, 0.5f, 0};
}

void TWHealBox::Init() {
    IsFree = Game::Profile().ToiletWarProfile.CheckFruitHealthFree();
    radialProcess->Init();
    gauge->SetActive(!IsFree);
    // Init may run again on the same box, and a second connection would run Action twice for one
    // full ring.
    if (std::exchange(isBound, true)) return;
    radialProcess->action.Connect(*this, [this] { Action(); });
}

void TWHealBox::OnEnable() { EventManager::Instance().AddListener(*this, &TWHealBox::ResetInterface); }
void TWHealBox::OnDisable() { EventManager::Instance().RemoveListener(*this, &TWHealBox::ResetInterface); }

void TWHealBox::ResetInterface(const TWUseHealBox&) {
    IsFree = Game::Profile().ToiletWarProfile.CheckFruitHealthFree();
    gauge->SetActive(!IsFree);
}

void TWHealBox::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tag::Player) || !other.Object().Find<Player>()) return;
    IsFree = Game::Profile().ToiletWarProfile.CheckFruitHealthFree();
    if (IsFree) {
        RewardComplete();
        Game::Profile().ToiletWarProfile.UseFruitHealth();
    } else {
        radialProcess->isFill = true;
    }
}

void TWHealBox::Action() {
    AdManager::Instance->ShowRewardedVideo({*this, [this] { RewardComplete(); }}, {}, "reward_hp_juice");
}

void TWHealBox::RewardComplete() {
    // A reward that arrives after the box was used or given back heals nobody twice.
    if (!Object().IsActiveSelf()) return;
    // Recorded before HealPlayer raises its event, so the boxes that hear it read a profile with
    // this use in it.
    Game::Profile().ToiletWarProfile.UseFruitHealth();
    Player& player = *GameController::Instance->player;
    HealPlayer(player);
    const Ref effect = Game::Pool().InstantiateTwEffctHit().SetPosition(player.Position() + kHealEffectLift);
    // The box goes back to the pool at once; the pool's lasting owner returns the effect.
    Game::Ui().DelayedCall(kHealEffectSeconds, [effect] {
        if (effect) Game::Pool().DestroyTwEffctHit(*effect);
    });
    Game::PlaySfx(SoundName::SfxCollectItem);
    Game::Pool().DestroyTwHealBox(Object());
}

void TWHealBox::HealPlayer(Player& player) {
    const float maxHp = Game::Config().playerConfigCollection.GetPlayerConfig(GameType::ToiletWar).maxHp;
    // The sum is capped at the maximum: with maxHp 10, hp 3 gives min(10, 13), which is 10.
    player.playerConfig.hp = std::min(maxHp, player.playerConfig.hp + maxHp);
    player.playerHealth->SetHeathBar(player.playerConfig.hp);
    EventManager::Instance().Raise(TWUseHealBox{});
}
