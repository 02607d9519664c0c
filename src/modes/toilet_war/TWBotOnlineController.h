// The player's allies: pooled bots that look like other online players. Each waits for the round to
// start, then wanders between the spawn centres, chases the nearest boss in range and hits it.
#pragma once

#include <memory>

#include "framework/core/TickableBehaviour.h"
#include "game/data/GameEnums.h"
#include "game/player/Combat.h"
#include "modes/toilet_war/AIBehaviour.h"
#include "modes/toilet_war/TWTarget.h"

class NavAgent;
namespace Lockbreak_reskin {
class PlayerAnimator;
}
using Lockbreak_reskin::PlayerAnimator;
class Text;
class TWBotOnlineController;
class TWHealBarBoss;

class TWBotToiletOnlineDamageable final : public Component, public TWIDamageable {
public:
    void Init(TWBotOnlineController& bot) { botOnlineController = bot; }
    using TWIDamageable::TakeDamage;
    void TakeDamage(float damage, TWIDamageDealer* dealer, bool takeForce) override;

    Ref<TWBotOnlineController> botOnlineController;
    TWIDamageDealer* damage = nullptr;
};

struct TWBotActions;

/// The brain of an allied bot: "Twbot FSM".
class TWBotToiletOnlineBehavior final : public FourStateBrain<TWBotOnlineController, TWBotActions> {
public:
    explicit TWBotToiletOnlineBehavior(TWBotOnlineController& bot);
    TWBotOnlineController& ToiletController;
};

class TWBotOnlineController final : public TickableBehaviour, public TWIAttackTarget {
public:
    TWBotOnlineController();
    ~TWBotOnlineController() override;

    /// A new brain, full health and a new name; it stands still until the round plays.
    void SetInfo();
    TWIAttackTarget* FindNearestTarget(float range) const;
    void MoveTo(Vec3 position);
    void SetCanMove(bool canMove);
    void RefreshAgent();
    /// One blow on the target; `complete` runs when the arm is back.
    void Attack(std::function<void()> complete);
    void SetName();
    void Face(Vec3 point);

    void OnTickableUpdated(float dt) override;

    SceneObject& GetTransform() const override { return Object(); }
    TWIDamageable& GetDamageable() const override { return *damageable; }
    bool IsDie() const override { return Hp <= 0; }
    bool GetShield() const override { return false; }
    SceneObject& GetCenterTransform() const override { return *centerPos; }
    void UpdateHp() override;

    int Hp = 0, MaxHp = 5;
    ::StateEnemy stateEnemy = StateEnemy::Idle;
    Ref<TWHealBarBoss> healthBar;
    std::unique_ptr<TWBotToiletOnlineBehavior> behaviour;
    LayerMask layerMask = 0;
    Ref<NavAgent> agent;
    Ref<PlayerAnimator> animator;
    float rangeAtk = 1.5f;
    float rangeMove = 8;
    TWTarget targetEnemy;
    Ref<TWBotToiletOnlineDamageable> damageable;
    Ref<SceneObject> centerPos;
    Ref<Text> txtName;

private:
    static constexpr int kTargetsLookedAt = 2;
    Sequence DoStart();
};
