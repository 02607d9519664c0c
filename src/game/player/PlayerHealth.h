#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "game/Forward.h"
#include "game/player/Combat.h"

class Image;

namespace Lockbreak_reskin {

/// Turns contacts with tagged hazards into deaths, a win or burns, and keeps the bar above the head.
class PlayerHealth final : public Component {
public:
    void ShowYouTxt(bool show) { _YouTxt->SetActive(show); }
    void ShowHealthBar(bool show) { _healthBarObj->SetActive(show); }
    void SetHeathBar(float hp);
    /// Full, hidden, and ready to drain.
    void ResetHealthBar();
    /// Ends the drain and whatever else is pending here, a delayed death included.
    void StopAllRoutinesInlava();
    void HideAndSeekDie(bool) {}
    /// The share of its speed that the player has: less than all of it in lava.
    float SpeedFactor() const { return lava.empty() ? 1 : 1 - _percentSpeedSlow / 100; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    /// Raised when the player reaches the destination or falls to the ground below the tiles.
    Signal<> onRunDecided;
    /// Raised when lava has taken the last of the player's health.
    Signal<> onBurnedOut;

    /// Whether hazards are armed.
    bool isTrigger = true;
    bool IsShielded = false;
    bool IsPauseDrain = false;
    /// Health lost to each burn, bare and shielded.
    float _drainHP = 5;
    float _drainHPShield = 1;
    float _percentSpeedSlow = 30;

    Ref<Player> player;
    Ref<SceneObject> _healthBarObj, _YouTxt;
    Ref<Image> _healthBar;

private:
    bool CanBeTouched() const;
    void ReachDestination();
    void LeaveLava();
    Sequence DieAfterLanding();
    Sequence Drain();
    Sequence HideBarLater();

    std::vector<Ref<Collider>> lava;
    /// When the last burn was heard, in real time.
    double burnHeard = -1e9;
    SequenceHandle _drainHealthRoutine, _disableRoutine, delayedDeath;
};

/// Takes the hits of Toilet War.
class PlayerDamageable final : public Component, public TWIDamageable {
public:
    void Init(Player& player);
    using TWIDamageable::TakeDamage;
    void TakeDamage(float damage, TWIDamageDealer* dealer, bool takeForce) override;

    Ref<Player> playerController;
};

} // namespace Lockbreak_reskin

using Lockbreak_reskin::PlayerDamageable;
using Lockbreak_reskin::PlayerHealth;
