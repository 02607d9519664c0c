/*
 * Trigger contacts lead to a death or the win, while collisions with lava are collected in `lava`,
 * which decides both the slower speed and when the drain ends. The drain, the delayed hiding of
 * the bar and the delayed death are sequences with handles, so each can be stopped or kept from
 * starting twice. Hits taken through PlayerDamageable lower the same `hp` in the player's config
 * as the burns do.
 */
#include "game/player/PlayerHealth.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "framework/core/WaitUtils.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"

namespace {
constexpr float kBurnSeconds = 0.2f;
constexpr float kHitEffectSeconds = 0.5f;
/// A dip that follows another this soon, as when the feet bob on the surface, is heard as the same burn.
constexpr double kOneBurnSeconds = 1;
} // namespace

void PlayerHealth::SetHeathBar(float hp) { _healthBar->fillAmount = hp / player->playerConfig.maxHp; }

void PlayerHealth::ResetHealthBar() {
    IsPauseDrain = false;
    // A tween left from the last burn would otherwise go on moving the bar after it is filled.
    Tween::Kill(*_healthBar);
    _healthBar->fillAmount = 1;
    ShowHealthBar(false);
}

void PlayerHealth::StopAllRoutinesInlava() {
    StopSequences();
    // SpeedFactor tests this list, so clearing it also gives the full speed back.
    lava.clear();
}

bool PlayerHealth::CanBeTouched() const { return !player->isCannotMove && !player->isDie; }

void PlayerHealth::OnTriggerEnter(Collider& other) {
    if (!CanBeTouched() || !isTrigger || player->Damageable->HasSheild) return;
    // Run here too, so that a trap kills on first contact.
    OnTriggerStay(other);
    if (other.HasTag(Tag::GroundDie) && !delayedDeath) delayedDeath = StartSequence(DieAfterLanding());
    if (other.HasTag(Tag::Destination)) ReachDestination();
}

void PlayerHealth::OnTriggerStay(Collider& other) {
    if (!CanBeTouched() || !isTrigger) return;
    if (other.HasTag(Tag::Trap)) player->Die(PopupType::Revive);
    if (other.HasTag(Tag::TrapTele)) player->Die(PopupType::Skip);
}

void PlayerHealth::ReachDestination() {
    PlayerAnimator& animator = *player->playerAnimator;
    animator.Moving(false);
    animator.Jump(false);
    animator.SetWin(true);
    animator.SetIDle();
    // With the joystick off, Move no longer runs to stop the body, so both the velocity and the
    // direction must be cleared here.
    player->rb->velocity = {};
    player->playerMove->ResetDirtoZero();
    player->playerMove->useJoystick = false;
    EventManager::Instance().Raise(GameWinEvent{});
    onRunDecided();
}

Sequence PlayerHealth::DieAfterLanding() {
    onRunDecided();
    co_await WaitUtils::Wait0p5Sec;
    player->Die(PopupType::Lose);
    player->isCannotMove = true;
    player->isMove = false;
    EventManager::Instance().Raise(PlayerDieEvent{});
}

void PlayerHealth::OnCollisionEnter(const Collision& collision) {
    // A shielded player is registered even while hazards are disarmed, and Drain then takes the
    // smaller loss.
    if (!collision.HasTag(Tag::Lava) || !CanBeTouched() || !(isTrigger || IsShielded)) return;
    lava.emplace_back(collision.other);
    if (!IsPauseDrain) ShowHealthBar(true);
    _disableRoutine.Stop();
    // A second pool joins the drain already running. In other modes the contact still shows the
    // bar and slows the player, but costs no health.
    if (_drainHealthRoutine || Game::Type() != GameType::LavaMode) return;
    _drainHealthRoutine = StartSequence(Drain());
    const double now = Time::Now(Clock::Real);
    // Each new drain moves the mark, heard or not, so quiet is counted from the last dip: dips at
    // 0, 0.6 and 1.2 seconds sound once.
    if (now - std::exchange(burnHeard, now) >= kOneBurnSeconds) Game::PlaySfx(SoundName::SfxLavaBurn);
}

void PlayerHealth::OnCollisionExit(const Collision& collision) {
    // References that have become null go too, or the list might never empty and the player would
    // stay slow.
    const auto left =
        std::erase_if(lava, [&](const Ref<Collider>& pool) { return !pool || pool.Get() == &collision.other; });
    // Leaving an ordinary floor removes nothing and so does not restart the timer that hides the
    // bar.
    if (left > 0 && lava.empty()) LeaveLava();
}

void PlayerHealth::LeaveLava() {
    _drainHealthRoutine.Stop();
    _disableRoutine = StartSequence(HideBarLater());
}

Sequence PlayerHealth::HideBarLater() {
    co_await WaitUtils::Wait3Secs;
    ShowHealthBar(false);
}

Sequence PlayerHealth::Drain() {
    const float fullHp = Game::Config().playerConfigCollection.GetPlayerConfig(GameType::LavaMode).hp;
    while (player->playerConfig.hp > 0) {
        co_await Until([this] { return !IsPauseDrain; });
        float& hp = player->playerConfig.hp;
        // With a loss of 5, 12 health goes to 7, 2 and 0. The clamp makes the test for exactly 0
        // below reliable.
        hp = std::max(hp - (IsShielded ? _drainHPShield : _drainHP), 0.0f);
        Tweens().Field(*_healthBar, _healthBar->fillAmount, hp / fullHp, kBurnSeconds).SetEase(Ease::OutCubic);
        if (hp == 0) onBurnedOut();
        co_await Wait{kBurnSeconds};
    }
}

void PlayerDamageable::Init(Player& player) { playerController = player; }

void PlayerDamageable::TakeDamage(float damage, TWIDamageDealer*, bool) {
    Player& player = *playerController;
    if (player.isDie || !player.playerHealth->isTrigger) return;
    float& hp = player.playerConfig.hp;
    if (damage > hp) {
        hp = 0;
    } else {
        // Whole points only: a hit of 3.7 takes 3 from 10 and leaves 7.
        hp -= std::trunc(damage);
        player.UpdateHp();
    }

    const Ref pow = Game::Pool().InstantiateTwEffctPow().SetPosition(Position());
    const Ref hit = Game::Pool().InstantiateTwEffctHit3().SetPosition(Position());
    DelayedCall(kHitEffectSeconds, [pow, hit] {
        Game::Pool().DestroyTwEffctPow(*pow);
        Game::Pool().DestroyTwEffectHit3(*hit);
    });

    if (hp > 0) return;
    EventManager::Instance().Raise(TWDieEvent(Object(), ToiletCharacterType::Player));
    player.Die();
}
