// What the player, the bosses and the allies of Toilet War know of each other. A member that a class
// does not support throws.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "framework/core/EventManager.h"

class TWIAttackTarget;

[[noreturn]] inline void NotImplemented() { throw std::logic_error("not implemented"); }

class TWIDamageDealer {
public:
    virtual void CauseDamage() = 0;
    virtual void SpawnProjectile() = 0;
    virtual TWIAttackTarget* GetTarget() = 0;
    virtual float GetAoeRange() const = 0;
    virtual float GetAttackRange() const = 0;
    virtual SceneObject& GetTransform() const = 0;

protected:
    virtual ~TWIDamageDealer() = default;
};

class TWIDamageable {
public:
    virtual void TakeDamage(float damage, TWIDamageDealer* _damageDealer, bool takeForce) = 0;
    virtual void PlayTakeDamageEffect(TWIDamageDealer* /*damageDealer*/, float /*damage*/) { NotImplemented(); }
    virtual SceneObject& TargetPoint() const { NotImplemented(); }
    virtual Collider& GetCollider() const { NotImplemented(); }
    virtual Vec3 GetAttackOffset() const { NotImplemented(); }
    virtual Vec3 GetPointAttack(Vec3 /*position*/) const { NotImplemented(); }
    virtual void TakeDamage() { NotImplemented(); }

protected:
    virtual ~TWIDamageable() = default;
};

class TWIAttackTarget {
public:
    virtual SceneObject& GetTransform() const = 0;
    virtual TWIDamageable& GetDamageable() const = 0;
    virtual bool IsDie() const = 0;
    virtual bool CheckRevive() const { NotImplemented(); }
    virtual bool GetSpeedMove() const { NotImplemented(); }
    virtual bool GetShield() const { NotImplemented(); }
    /// Where missiles aim.
    virtual SceneObject& GetCenterTransform() const { NotImplemented(); }
    virtual void UpdateHp() { NotImplemented(); }

protected:
    virtual ~TWIAttackTarget() = default;
};

enum class ToiletCharacterType : std::uint8_t { None, Player, BotOnline, BossToilet };

struct TWDieEvent : GameEvent {
    TWDieEvent(SceneObject& character, ::ToiletCharacterType type)
        : ToiletCharacterType(type), CharacterObject(character) {}
    ::ToiletCharacterType ToiletCharacterType;
    Ref<SceneObject> CharacterObject;
    int IdBoss = 0;
};

/// Where a fighter looks for someone to hit.
struct TargetSearch {
    Vec3 center;
    float radius;
    LayerMask layers;
    /// How many of the colliders found are looked at.
    int most;
};

/// The living target that is nearest to `seeker`, never `seeker` itself; or null.
TWIAttackTarget* FindNearestAttackTarget(const SceneObject& seeker, const TargetSearch& search);
