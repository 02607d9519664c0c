// The boss toilets: the enemies of a round. Each is made by the round controller as a child of it, and
// stays, dead or alive, until the round is torn down. Its brain wanders between the arena's spawn
// centres, chases the nearest live target that its layer mask finds, and hits it in melee or with fire
// balls. Hit points grow with the level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/TickableBehaviour.h"
#include "game/data/GameEnums.h"
#include "game/player/Combat.h"
#include "modes/toilet_war/AIBehaviour.h"
#include "modes/toilet_war/TWTarget.h"

class Animator;
class Collider;
class NavAgent;
class ToiletWarController;
class TWBossBehaviour;
class TWBossToiletDamageable;
class TWHealBarBoss;
class TwBossToiletController;

enum class ToiletAttackType : std::uint8_t { Attack, FireBall };

// Kept for the designers' tables; the round reads neither.
enum class ToiletBossState : std::uint8_t { Idle, Attack, Die, Move };
enum class ToiletBossType : std::uint8_t { Idle, Move };
struct TWRawToiletBoss {
    int Lv = 0, Hp = 0, Damage = 0;
};
struct RawToiletBossData {
    std::vector<TWRawToiletBoss> rawToiletBosss;
};

/// Fires the boss model's triggers.
class TWBossAnimator final : public Component {
public:
    void SetIdle();
    void Attack();
    void SetDie();
    void SetMove();
    void SetAttack(bool isAttack);

    Ref<::Animator> animator;
};

/// Where the hits on a boss arrive.
class TWBossToiletDamageable final : public Component, public TWIDamageable {
public:
    void Init(TwBossToiletController& boss) { soldier = boss; }

    using TWIDamageable::TakeDamage;
    void TakeDamage(float damage, TWIDamageDealer* dealer, bool takeForce) override;
    void PlayTakeDamageEffect(TWIDamageDealer*, float) override {}
    void TakeDamage() override {}
    SceneObject& TargetPoint() const override { return *targetPoint; }
    Vec3 GetAttackOffset() const override { return attackPoint->Position(); }

    Ref<TwBossToiletController> soldier;
    TWIDamageDealer* damageDealer = nullptr;
    Ref<SceneObject> targetPoint, attackPoint;
};

class TwBossToiletController final : public TickableBehaviour, public TWIAttackTarget {
public:
    TwBossToiletController();
    ~TwBossToiletController() override;

    /// A new brain, full health for the level, and the boss's layer; it may move a second later.
    void SetInfo();
    /// 2 at level 1, one more each level up to 7.
    int GetHpByLevel() const;
    TWIAttackTarget* FindNearestTarget(float range) const;
    void MoveTo(Vec3 destination);
    void SetCanMove(bool canMove);
    /// Forgets the path.
    void RefreshAgent();
    void ActiveColider(bool active);
    /// Hits the target, and calls `complete` once the blow is over.
    void Attack(std::function<void()> complete);
    void AttackNormal(std::function<void()> complete);
    void AttackFireball();
    /// Turns at once to face the point.
    void Face(Vec3 point);

    void OnTickableUpdated(float dt) override;

    SceneObject& GetTransform() const override { return Object(); }
    TWIDamageable& GetDamageable() const override;
    bool IsDie() const override { return Hp <= 0; }
    SceneObject& GetCenterTransform() const override { return *centerPos; }
    void UpdateHp() override;

    int MaxHp() const { return maxHp; }

    AiState currentState = AiState::Idle;
    int IdBoss = 0;
    std::unique_ptr<TWBossBehaviour> behaviour;
    LayerMask layerMask = 0;
    ::StateEnemy stateEnemy = StateEnemy::Idle;
    Ref<NavAgent> agent;
    Ref<TWBossAnimator> animator;
    Ref<Collider> collider;
    int Hp = 0;
    float rangeAtk = 1.5f;
    float rangeMove = 8;
    TWTarget targetEnemy;
    Ref<TWBossToiletDamageable> damageable;
    Ref<SceneObject> centerPos;
    bool isOnDestination = false;
    Ref<TWHealBarBoss> healthBar;
    bool isCanAttack = true;
    ToiletAttackType attackType = ToiletAttackType::Attack;
    std::string nameTarget;

private:
    /// How many of the colliders found are looked at.
    static constexpr int kTargetsLookedAt = 2;
    Sequence WaitToStart();

    int maxHp = 0;
};

struct TWBossActions;

/// The brain of a boss: "Twboss FSM".
class TWBossBehaviour final : public FourStateBrain<TwBossToiletController, TWBossActions> {
public:
    explicit TWBossBehaviour(TwBossToiletController& boss);

    TwBossToiletController& ToiletController;
};
