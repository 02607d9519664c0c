/*
 * Supplies the builders for the prison's pooled shots, the weapon fittings on the player and the
 * picture for the mode's card. FillPrisonTemplates hands the pool a name and a build function for
 * each shot, so no shot is made at that point. AddPlayerWeapons works on a finished player
 * instead, and ties the weapons to the player's onSetInfo signal.
 */
#include "modes/ironward/scenes/PrisonTemplates.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/effects/Effects.h"
#include "game/manager/Game.h"
#include "game/player/CharacterModel.h"
#include "game/player/Player.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/Sensors.h"
#include "modes/ironward/scenes/PrisonKit.h"

namespace Lockbreak_reskin {

namespace {

constexpr const char* kFruits[] = {"prison_cake",   "prison_chicken", "prison_fruit1", "prison_fruit2",
                                   "prison_fruit3", "prison_fruit4",  "prison_meat",   "prison_orange"};

void BuildBullet(SceneObject& object) {
    auto& bullet = object.Add<Bullet>();
    bullet._collider = object.Add<SphereCollider>(0.25f).SetTrigger();
    bullet._rigidbody = object.Add<Rigidbody>().SetKinematic();
    // The skins are stored in the order of kFruits and all start hidden, so a skin must be
    // switched on before the shot shows a fruit.
    for (const char* fruit : kFruits) {
        SceneObject& skin = AddModel(object, fruit, {0, -0.15f, 0});
        skin.SetActive(false);
        bullet.skins.emplace_back(skin);
    }
    SceneObject& burst = object.AddChild("Burst");
    AddEffect(burst, "explosion");
    burst.SetActive(false);
    bullet.ef_explo = burst;
}

void BuildFireBall(SceneObject& object) {
    object.SetTag(Tag::Trap);
    object.Add<FireBall>();
    object.Add<FireBallFlight>();
    object.Add<SphereCollider>(0.45f).SetTrigger();
    object.Add<Rigidbody>().SetKinematic();
    AddModel(object, "tw_fire_ball");
    AddEffect(object, "flame");
}

} // namespace

// Moves in the parent's space, so the parent's rotation sets the course and the ball's own does
// not. A ball without a parent stays where it is.
void FireBallFlight::OnUpdate() {
    if (Object().Parent()) Object().SetLocalPosition(Object().LocalPosition() + kForward * (kSpeed * Time::Delta()));
}

void FillPrisonTemplates(Pool& pool) {
    pool._bullet = {"PrisonBullet", BuildBullet};
    pool.fireBall = {"PrisonFireBall", BuildFireBall};
}

// Needs player.model to be set already, because the props hang on its right hand.
void AddPlayerWeapons(Player& player) {
    auto& weapons = player.Object().Add<PlayerWeapons>();
    weapons.Player = player;
    weapons.layerMask = MaskOf(Layer::Default, Layer::Ground, Layer::Bot, Layer::BotDamgeable);
    const CharacterModel& model = *player.model;
    WeaponInfo info;
    // Models is indexed by WeaponType, hence the one extra slot for Pickaxe itself. Slots not
    // filled below stay empty.
    info.Models.resize(std::size_t(WeaponType::Pickaxe) + 1);
    info.Models[std::size_t(WeaponType::Spoon)] = model.AddProp(Socket::HandR, "held_spoon");
    SceneObject& bazooka = model.AddProp(Socket::HandR, "held_bazooka");
    // Both bazookas share one prop, so switching it for one type switches it for the other.
    info.Models[std::size_t(WeaponType::BazookaFruit)] = bazooka;
    info.Models[std::size_t(WeaponType::BazookaRoket)] = bazooka;
    info.Models[std::size_t(WeaponType::Pickaxe)] = model.AddProp(Socket::HandR, "held_pickaxe");
    // Over the shoulder, where the bazooka rests.
    info.hit_point = player.Object().AddChild("Muzzle", {0.3f, 1.55f, 0.6f});
    // Moves info away, so its fields must be filled before this.
    weapons.weaponInfo.push_back(std::move(info));
    player.playerWeapons = weapons;
    // Outside Ironward the signal only resets the weapon; in Ironward it sets the weapons up first
    // and then resets the bazooka.
    player.onSetInfo.Connect(weapons, [&weapons, &player] {
        if (Game::Type() != GameType::Ironward) return weapons.ReSetWeapon();
        weapons.SetInfo();
        player.ResetBazooKa();
    });
}

// Draws the card from the scene's own builder, so changes to the prison show up in it.
TexturePtr PrisonCardPicture() {
    Lighting light;
    light.sky.clouds = 0;
    return PictureOf(BuildPrison, PictureSettings::Scenic(192, 166, {4.6f, 2.6f, 1.1f}, {-1.5f, 0.9f, 6}, light));
}

} // namespace Lockbreak_reskin
