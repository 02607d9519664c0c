/*
 * Keeps the weapon in the player's hand in step with the stored one, and turns pickups, blows and
 * shots into their effects. A blow takes two steps: PerformAttack remembers the wall and starts
 * the animation, whose end event calls EndAtk to break it. Fruit shots come from a pool, so
 * Bullet::SetInfo has to undo whatever the last flight left behind. Breaking a wall can also
 * release a guard or give one leave to chase.
 */
#include "modes/ironward/PlayerWeapons.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/AnimationEvent.h"
#include "game/player/Player.h"
#include "modes/ironward/Bots.h"
#include "modes/ironward/PrisonEvents.h"
#include "modes/ironward/PrisonInterfaces.h"
#include "modes/ironward/ui/ButtonController.h"

namespace Lockbreak_reskin {

namespace {
constexpr Color kWarning{1, 0, 0, 1};
// Counts the fruit kinds as the values before None, so None has to stay last in the enum.
constexpr int kFruitKinds = int(BulletType::None);
constexpr float kTinyDirection = 0.00001f;
constexpr int kBazookaModel = int(WeaponType::BazookaFruit);

IronwardProfile& Progress() { return Game::Profile().IronwardProfile; }
} // namespace

// In hand

void PlayerWeapons::OnStart() {
    // Gathers the models of all outfits, so ReSetWeapon can also hide those of an outfit no longer
    // worn.
    for (const WeaponInfo& info : weaponInfo) {
        for (const Ref<SceneObject>& model : info.Models) {
            if (model) allWeapon.push_back(model);
        }
    }
    Player->plyaerOutFit->onSkeleton.Connect(*this, [this] { ChangeSkeleton(); });
    AnimationEvent& events = *Player->model->animationEvent;
    events.Connect("StartAttack", *this, [this] { StartAtk(); });
    events.Connect("EndAttack", *this, [this] { EndAtk(); });
    ReSetWeapon();
    ChangeSkeleton();
}

// Callers check that weaponInfo is not empty first, since even the fallback index 0 makes at()
// throw on an empty list.
const WeaponInfo& PlayerWeapons::Info() const {
    const AccessoryUnit* premium = Game::Profile().ShopProfile.GetProfileUsing(AccessoryType::Premium);
    const int id = premium ? premium->ID : 0;
    // An outfit that has no weapons of its own holds the first one's.
    return weaponInfo.at(id >= 0 && id < int(weaponInfo.size()) ? std::size_t(id) : 0);
}

// Only hides models; ResetWeapon, spelled almost alike, also empties the hand.
void PlayerWeapons::ReSetWeapon() {
    for (const Ref<SceneObject>& model : allWeapon) {
        if (model) model->SetActive(false);
    }
}

// Switches to the models and muzzle point of the outfit now worn. It runs at start and again on
// each onSkeleton signal, because weapon and hit_point would otherwise still belong to the old
// outfit.
void PlayerWeapons::ChangeSkeleton() {
    if (weaponInfo.empty()) return;
    const WeaponInfo& info = Info();
    weapon = info.Models;
    hit_point = info.hit_point;
    if (info.weaponObj) info.weaponObj->SetActive(false);
}

// The index is a WeaponType value, so each outfit's Models must follow the enum's order. An index
// outside the list leaves every model hidden.
void PlayerWeapons::ShowOnly(int index) {
    ReSetWeapon();
    for (int i = 0; i < int(weapon.size()); ++i) {
        if (weapon[std::size_t(i)]) weapon[std::size_t(i)]->SetActive(i == index);
    }
}

void PlayerWeapons::CheckAndActivateBazooka() {
    if (Player->WeaponType != WeaponType::BazookaFruit) return;
    Player->playerAnimator->SetBazoka(WeaponType::BazookaFruit);
    ActivateBazooka();
}

void PlayerWeapons::ActivateBazooka() { ShowOnly(kBazookaModel); }

void PlayerWeapons::StartAtk() {
    if (Game::Type() != GameType::Ironward) return;
    ShowOnly(int(Player->WeaponType));
    if (!weaponInfo.empty() && Info().weaponObj) Info().weaponObj->SetActive(true);
}

void PlayerWeapons::EndAtk() {
    if (Game::Type() != GameType::Ironward) return;
    // The wall breaks here, at the end of the swing. The reference is kept afterwards, but the
    // walls below return at once when isState is set, so a later swing's end does not break them
    // twice.
    if (breakprocess) breakprocess->Process();
    ReSetWeapon();
    for (const Ref<SceneObject>& model : weapon) {
        if (model) model->SetActive(false);
    }
    if (!weaponInfo.empty() && Info().weaponObj) Info().weaponObj->SetActive(false);
    // Other weapons show only during a swing; the bazooka goes back into the hand.
    CheckAndActivateBazooka();
}

void PlayerWeapons::SetWeapon() {
    const int stored = Progress().weapon;
    // A stored number outside 0 to Pickaxe gives empty hands instead of an invalid enum value.
    Player->WeaponType = stored >= 0 && stored <= int(WeaponType::Pickaxe) ? ::WeaponType(stored) : WeaponType::None;
    Player->playerAnimator->SetBazoka(Player->WeaponType);
    ReSetWeapon();
    CheckAndActivateBazooka();
}

// The lasting change: it updates the hand, the animator and the profile, then saves. SetWeapon
// reads that number back.
void PlayerWeapons::ChangeWeapon(::WeaponType type) {
    Player->WeaponType = type;
    Progress().weapon = int(type);
    Player->playerAnimator->SetBazoka(type);
    if (type != WeaponType::BazookaFruit) ReSetWeapon();
    CheckAndActivateBazooka();
    Game::Profile().Save();
}

// Empties the hand without touching the stored weapon, so going to the home screen does not lose
// it and SetWeapon can bring it back.
void PlayerWeapons::ResetWeapon() {
    Player->WeaponType = WeaponType::None;
    ReSetWeapon();
    CheckAndActivateBazooka();
}

// Pickups and blows

void PlayerWeapons::PickWeapon(Collider& other) {
    if (Game::Type() != GameType::Ironward) return;
    if (other.HasTag(Tag::Weapon)) {
        const Weapon* pickup = other.Object().Find<Weapon>();
        // The pickup disappears even when it is a reward, but a reward does not change the weapon
        // here.
        other.Object().SetActive(false);
        if (!pickup || pickup->isReward) return;
        if (pickup->other) pickup->other->SetActive(false);
        ChangeWeapon(pickup->WeaponType);
    } else if (other.HasTag(Tag::Bullet)) {
        // Relies on the enum's order: only weapons after Spoon may collect fruit. With anything
        // else the crate stays and a hint appears.
        if (Player->WeaponType > WeaponType::Spoon) {
            if (Ammobox* box = other.Object().Find<Ammobox>()) box->ToUp();
            ChangeBullet(1, false);
        } else {
            Announce(MessageEvent("Find the Bazooka", kWarning.r, kWarning.g, kWarning.b, kWarning.a));
        }
    }
}

void PlayerWeapons::Attack(Collider& other) {
    if (Game::Type() != GameType::Ironward) return;
    // Any weapon breaks ObjBreak walls, while ObjBreakPickAxe walls need the pickaxe itself.
    const bool spoonWall = other.HasTag(Tag::ObjBreak) && Player->WeaponType != WeaponType::None;
    const bool hardWall = other.HasTag(Tag::ObjBreakPickAxe) && Player->WeaponType == WeaponType::Pickaxe;
    if (spoonWall || hardWall) PerformAttack(other);
}

void PlayerWeapons::PerformAttack(Collider& other) {
    BreakProcess* wall = other.Object().Find<BreakProcess>();
    // The collider may sit on a child of the wall, so the parents are searched when the object
    // itself has no BreakProcess.
    if (!wall) wall = other.Object().FindInParents<BreakProcess>();
    if (!wall || wall->isState) return;
    breakprocess = *wall;
    Player->playerAnimator->Attack(Player->WeaponType);
    Game::PlaySfx(SoundName::SfxAttack);
}

// The count never ends below zero: 3 with a change of -5 gives 0. With resetBullet it becomes 0
// whatever the count. The button is told the result each time.
void PlayerWeapons::ChangeBullet(int count, bool resetBullet) {
    Player->bulletCount += count;
    if (resetBullet || Player->bulletCount < 0) Player->bulletCount = 0;
    Game::Ui().buttonController->btnShootFruit->ChangeBullet(Player->bulletCount);
}

void PlayerWeapons::ShootFruit() {
    if (Player->bulletCount <= 0) {
        Game::Ui().buttonController->btnShootFruit->ChangeBullet(0);
        Announce(MessageEvent("Collect Food", kWarning.r, kWarning.g, kWarning.b, kWarning.a));
        return;
    }
    if (Player->isCannotMove) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const SceneObject& eye = camera->Object();
    // The aim runs from the camera, while the fruit starts at the hand. The ray skips triggers and
    // the player's own body, which would otherwise block the view from behind. Looking at nothing
    // within reach fires no shot and spends no fruit.
    const auto hit = Physics::Raycast(eye.Position(), Normalized(eye.Forward()), kAimReach,
                                      {layerMask, Triggers::Ignore, Player->rb.Get()});
    if (!hit || !hit->collider) return;
    const Vec3 from = hit_point ? hit_point->Position() : Player->Position() + kUp * 1.4f;
    Bullet& bullet = Game::Pool().InstantiateBullet();
    bullet.Object().SetPosition(from);
    // The direction runs from the muzzle to the point aimed at: from (0, 1.4, 0) to (0, 1.4, 10)
    // gives (0, 0, 10). Its length does not matter, as the flight normalises it.
    bullet.SetInfo(BulletType(Random::Range(0, kFruitKinds)), hit->point - from);
    ChangeBullet(-1, false);
    Game::PlaySfx(SoundName::SfxAttack);
}

// Crates

void Ammobox::OnStart() {
    for (const Ref<SceneObject>& skin : skins) skin->SetActive(false);
    if (skins.empty()) return;
    // One skin is chosen per crate at start, and the same one returns after each pickup.
    objCur = skins[std::size_t(Random::Range(0, int(skins.size())))];
    objCur->SetActive(true);
}

void Ammobox::ToUp() {
    // With its collider off, the crate cannot be collected again until Rewin's delay has passed.
    _collider->SetEnabled(false);
    if (ef) ef->SetActive(false);
    if (objCur) objCur->SetActive(false);
    Game::PlaySfx(SoundName::SfxCollectItem);
    Rewin();
}

void Ammobox::Rewin() {
    DelayedCall(kReturnSeconds, [this] {
        _collider->SetEnabled(true);
        if (objCur) objCur->SetActive(true);
        if (ef) ef->SetActive(true);
    });
}

// Shots

void Bullet::SetInfo(BulletType type, Vec3 direction) {
    // The bullet may come from an earlier flight, which left its collider off, its explosion
    // showing and perhaps a timer running. The old timer is killed so that it cannot send the new
    // shot back early.
    if (ef_explo) ef_explo->SetActive(false);
    _collider->SetEnabled(true);
    dir = direction;
    isMove = true;
    if (skinCur) skinCur->SetActive(false);
    // Each fruit kind needs a skin at its own index, or at() throws.
    skinCur = skins.at(std::size_t(type));
    skinCur->SetActive(true);
    lifetime.Kill();
    lifetime = DelayedCall(
        kLifeSeconds, [this] { GoBack(); }, Clock::Game);
}

void Bullet::OnUpdate() {
    if (!isMove || Length(dir) < kTinyDirection) return;
    // It flies on a kinematic body, which meets the guards' kinematic bodies.
    Object().Translate(Normalized(dir) * speed * Time::Delta());
}

void Bullet::OnTriggerEnter(Collider& other) {
    // Only the first solid hit counts. Triggers are passed through, and so are objects tagged
    // neither Bot nor Untagged.
    if (!isMove || other.IsTrigger() || !(other.HasTag(Tag::Bot) || other.HasTag(Tag::Untagged))) return;
    isMove = false;
    _collider->SetEnabled(false);
    if (ef_explo) ef_explo->SetActive(true);
    if (skinCur) skinCur->SetActive(false);
    Game::PlaySfx(SoundName::SfxExplosion);
    int hit = 0;
    // The limit counts colliders found on the layer, whether or not a chief is above them. The
    // chief is sought in the parents, since the colliders may belong to parts of its body.
    for (Collider* near : Physics::OverlapSphere(Position(), kBlastRadius, MaskOf(Layer::BotDamgeable))) {
        if (hit == kMostHit) break;
        ++hit;
        auto* target = near->Object().FindInParents<Bot_Cheif>();
        if (target) target->TakeDamage(1);
    }
    // Replaces the flight timer with a shorter wait for the explosion, so the bullet goes back
    // once rather than twice.
    lifetime.Kill();
    lifetime = DelayedCall(kReturnSeconds, [this] { GoBack(); });
}

void Bullet::GoBack() {
    isMove = false;
    Game::Pool().DestroyBullet(Object());
}

// Walls

void BreakBrick::Process() {
    if (isState) return;
    if (mesh) mesh->SetEnabled(false);
    // A guard is released or given leave only when the flag is set and a bot is assigned; the
    // brick breaks either way.
    const bool releases = shouldTriggerBot && bot;
    if (releases && botToRelease) {
        botToRelease->SetActive(true);
        // The local position is copied unchanged, so the guard appears at the brick only if both
        // share a parent space.
        botToRelease->SetLocalPosition(Object().LocalPosition());
    }
    _collider->SetEnabled(false);
    if (effe) effe->SetActive(true);
    // Lets a guard with requireTriggerToChase pass CanChasePlayer; others may chase already.
    if (releases) bot->shouldChasePlayer = true;
    Game::PlaySfx(SoundName::SfxBreakDoor);
    isState = true;
}

void DoorBreak::Process() {
    if (isState) return;
    Game::PlaySfx(SoundName::SfxBreakDoor);
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    _collider->SetEnabled(false);
    if (effe) effe->SetActive(true);
    // The spoon stays visible for a moment after the door has gone.
    DelayedCall(kSpoonSeconds, [this] {
        if (spoon) spoon->SetActive(false);
    });
    isState = true;
}

void ResetBazoka::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tag::Player)) return;
    Player& player = Game::Player();
    player.WeaponType = WeaponType::None;
    player.playerWeapons->ChangeWeapon(WeaponType::None);
    player.playerAnimator->SetBazoka(WeaponType::None);
}

void TriggerSetNoneWeapon::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tag::Player)) return;
    Player& player = Game::Player();
    // Empty hands leave the trigger active, so it still works for a player who comes back armed;
    // it turns itself off after taking one weapon.
    if (player.WeaponType == WeaponType::None) return;
    player.playerWeapons->ChangeWeapon(WeaponType::None);
    Object().SetActive(false);
}

// The projectile family

void Projectile::SetInfo(Vec3 from, Vec3 to, DamageDealer* dealer, std::string target) {
    origin = from;
    destination = to;
    damageDealer = dealer;
    tagTarget = std::move(target);
    if (ef_explode) ef_explode->SetActive(false);
    Game::PlaySfx(soundShot);
}

void BulletProjectile::SetInfo(Vec3 from, Vec3 to, DamageDealer* dealer, std::string target) {
    Projectile::SetInfo(from, to, dealer, std::move(target));
    if (trail) trail->SetActive(true);
    // The base call has just stored both ends, so it must come first. The direction is fixed here
    // and does not follow a target that moves.
    dir = Normalized(destination - origin);
    if (ef_explode) ef_explode->SetActive(false);
    isMoving = true;
}

void BulletProjectile::OnUpdate() {
    if (!isMoving) return;
    Object().LookAt(Position() + destination);
    if (rig) rig->velocity = dir * speed;
}

void BulletProjectile::Stop() {
    tweener.Kill();
    if (trail) trail->SetActive(false);
    if (rig) rig->velocity = {};
    // While this is true OnUpdate writes the velocity again each frame, so clearing the velocity
    // alone would not stop the shot.
    isMoving = false;
    if (ef_explode) ef_explode->SetActive(true);
}

void BulletProjectile::OnTriggerEnter(Collider& other) {
    // Untagged objects such as plain scenery stop the shot as the target does. Damage also needs a
    // Damageable on the object hit and a dealer; without either the shot still stops and sounds.
    if (!other.HasTag(tagTarget) && !other.HasTag(Tag::Untagged)) return;
    Stop();
    if (auto* target = other.Object().Find<Damageable>(); target && damageDealer) {
        damageDealer->CauseDamage(*target, damage);
    }
    Game::PlaySfx(soundImpact);
}

void BazookaProjectile::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tagTarget) && !other.HasTag(Tag::Untagged)) return;
    Tween::Kill(Object());
    if (ef_explode) ef_explode->SetActive(true);
    // Unlike the fruit, this blast has no limit on colliders, but it hurts only those carrying the
    // target's tag. A direct hit gets no extra damage.
    for (Collider* near : Physics::OverlapSphere(Position(), Bullet::kBlastRadius)) {
        if (!near->HasTag(tagTarget)) continue;
        if (auto* target = near->Object().Find<Damageable>(); target && damageDealer) {
            damageDealer->CauseDamage(*target, damage);
        }
    }
    Game::PlaySfx(soundImpact);
}

} // namespace Lockbreak_reskin

namespace Lockbreak_reskin {

void Player::ResetBazooKa() {
    Game::Ui().buttonController->btnShootFruit->ChangeBullet(0);
    // Applies only at exactly this saved checkpoint; at 22 or 24 the weapon is kept. ChangeWeapon
    // also stores None, so the bazooka does not return with the next SetWeapon.
    if (Game::Profile().IronwardProfile.checkPoint == Bot::kBazookaResetCheckpoint) {
        playerWeapons->ChangeWeapon(WeaponType::None);
    }
}

} // namespace Lockbreak_reskin
