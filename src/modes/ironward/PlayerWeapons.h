// The one weapon that the player may carry in the prison: a spoon that breaks walls, a pickaxe that also
// breaks the hard ones, and a fruit bazooka that shoots the kitchen's chief. The weapon is stored with the
// prison's progress and put back in hand whenever the mode starts.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"

class Collider;
class MeshRenderer;
class Rigidbody;

namespace Lockbreak_reskin {

class Bot;
class BreakProcess;
class DamageDealer;

enum class BulletType : std::uint8_t { Cake, Chicken, Fruit1, Fruit2, Fruit3, Fuirt4, Meat, Orange, None };
enum class ProjectileType : std::uint8_t { GunBullet, BazookaBullet };

/// The weapon models that go with one premium outfit.
struct WeaponInfo {
    Ref<SceneObject> hit_point;
    Ref<SceneObject> weaponObj;
    /// By WeaponType; empty where there is nothing to show.
    std::vector<Ref<SceneObject>> Models;
};

class PlayerWeapons final : public Component {
public:
    Ref<Lockbreak_reskin::Player> Player;

    static constexpr float kAimReach = 200;

    /// The stored weapon, back in hand.
    void SetInfo() { SetWeapon(); }
    void SetWeapon();
    /// Takes it, and stores it.
    void ChangeWeapon(::WeaponType type);
    /// Empty hands, without storing it: the home screen's.
    void ResetWeapon();
    void ChangeBullet(int count, bool resetBullet);
    void ShootFruit();
    void StartAtk();
    void EndAtk();
    void ReSetWeapon();
    void ChangeSkeleton();
    void ActivateBazooka();
    void CheckAndActivateBazooka();
    void PickWeapon(Collider& other);
    void Attack(Collider& other);
    void PerformAttack(Collider& other);

    Ref<SceneObject> hit_point;
    LayerMask layerMask = 0;
    /// By premium outfit; an outfit without an entry uses the first.
    std::vector<WeaponInfo> weaponInfo;
    std::vector<Ref<SceneObject>> weapon;
    Ref<BreakProcess> breakprocess;
    std::vector<Ref<SceneObject>> allWeapon;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override {
        PickWeapon(other);
        Attack(other);
    }
    const WeaponInfo& Info() const;
    void ShowOnly(int index);
};

/// A weapon lying about, to be picked up.
class Weapon final : public Component {
public:
    ::WeaponType WeaponType = WeaponType::None;
    /// Hidden when it is picked up.
    Ref<SceneObject> other;
    /// Only a display: it hides, and gives nothing.
    bool isReward = false;
};

/// A crate of fruit for the bazooka. It comes back ten seconds after it is taken.
class Ammobox final : public Component {
public:
    static constexpr float kReturnSeconds = 10;

    void ToUp();
    void Rewin();

    std::vector<Ref<SceneObject>> skins;
    Ref<Collider> _collider;
    Ref<SceneObject> ef, objCur;

private:
    void OnStart() override;
};

/// A fruit shot from the bazooka. It bursts on the first thing it meets, and hurts what stands near.
class Bullet final : public Component {
public:
    static constexpr float kBlastRadius = 5;
    static constexpr int kMostHit = 2;
    static constexpr float kReturnSeconds = 2;
    /// A shot that meets nothing goes back after this long.
    static constexpr float kLifeSeconds = 5;

    void SetInfo(BulletType type, Vec3 direction);

    Ref<Rigidbody> _rigidbody;
    std::vector<Ref<SceneObject>> skins;
    Ref<SceneObject> ef_explo;
    Ref<Collider> _collider;
    float speed = 24;
    Vec3 dir;
    Ref<SceneObject> skinCur;
    bool isMove = false;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void GoBack();
    Tween lifetime;
};

/// Something that a weapon breaks.
class BreakProcess : public Component {
public:
    virtual void Process() { isState = true; }
    bool isState = false;
};

/// A brick wall. Breaking one may let a guard out, and give it leave to chase.
class BreakBrick final : public BreakProcess {
public:
    void Process() override;

    Ref<MeshRenderer> mesh;
    Ref<Collider> _collider;
    Ref<SceneObject> effe;
    Ref<Bot> bot;
    Ref<SceneObject> botToRelease;
    bool shouldTriggerBot = false;
};

/// A weak door that the spoon digs through.
class DoorBreak final : public BreakProcess {
public:
    static constexpr float kSpoonSeconds = 0.25f;
    void Process() override;

    Ref<MeshRenderer> _meshRenderer;
    Ref<Collider> _collider;
    Ref<SceneObject> spoon, effe;
};

/// Takes the bazooka away from whoever walks through.
class ResetBazoka final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Takes any weapon away, once.
class TriggerSetNoneWeapon final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// A shot of the projectile family. Nothing in the prison fires one.
class Projectile : public Component {
public:
    virtual void SetInfo(Vec3 origin, Vec3 destination, DamageDealer* dealer, std::string tagTarget);

    ProjectileType projectileType = ProjectileType::GunBullet;
    SoundName soundShot = SoundName::None, soundImpact = SoundName::None;
    int damage = 1;
    Ref<SceneObject> ef_explode;
    Vec3 origin, destination;
    std::string tagTarget;
    DamageDealer* damageDealer = nullptr;
};

class BulletProjectile : public Projectile {
public:
    void SetInfo(Vec3 origin, Vec3 destination, DamageDealer* dealer, std::string tagTarget) override;

    Ref<Rigidbody> rig;
    Ref<SceneObject> trail;
    float speed = 20;
    Vec3 dir;
    bool isMoving = false;
    Tween tweener;

protected:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void Stop();
};

class BazookaProjectile final : public BulletProjectile {
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Lockbreak_reskin
