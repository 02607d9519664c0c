/*
 * Builds the player on a given scene object. BuildPlayer adds the Player component first, and each
 * helper then adds parts and stores references to them in it, so the parts reach one another
 * through the player. The order matters: the modes come last and receive a player whose own parts
 * are in place. Effects, sounds, labels and the win camera start switched off.
 */
#include "game/player/PlayerTemplate.h"

#include "engine/render/Camera.h"
#include "game/effects/Effects.h"
#include "game/manager/AudioManager.h"
#include "game/manager/ModeFlow.h"
#include "game/player/Player.h"
#include "game/ui/Widgets.h"

namespace {

constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr int kHitPoints = 3;

void AddBody(Player& player) {
    SceneObject& object = player.Object();
    player.rb = object.Add<Rigidbody>();
    // Without this a collision could tip the capsule over.
    player.rb->frozenRotation = kAllAxes;

    auto& move = object.Add<PlayerMove>();
    move.player = player;
    move.rb = player.rb;
    // The center is raised by half the height, 0.9, so that the object's origin lies at the feet
    // and not in the middle of the body.
    move.collider = object.Add<CapsuleCollider>(kRadius, kHeight, kUp * (kHeight / 2));
    // One unit up and one radius, 0.4, along z, which puts the feeler on the surface of the
    // capsule.
    move.trigger = object.AddChild("ObstacleFeeler", {0, 1, kRadius});
    // Each loop has a child of its own that starts inactive, so that steps and flight can be
    // switched on separately.
    move.sfxstep = AudioManager::AddLoop(object.AddChild("StepSound").SetActive(false), "Steps").Object();
    move.sfxfly = AudioManager::AddLoop(object.AddChild("FlightSound").SetActive(false), "Flight").Object();
    player.playerMove = move;

    player.playerJetpack = object.Add<PlayerJetpack>();
    player.playerJetpack->player = player;
}

void AddFigure(Player& player) {
    SceneObject& object = player.Object();
    // The character model creates the animator, the outfit and the props; the player and the
    // booster only refer to them.
    CharacterModel& model = AddCharacter(object, CharacterRole::Player);
    player.model = model;
    player.playerTrans = model.Object();
    player.playerAnimator = model.playerAnimator;
    player.plyaerOutFit = model.outFit;
    player.ladderHoldPoint = object.AddChild("LadderHoldPoint", {0, 1, 0.6f});
    player.conFetti = AddEffect(object, "confetti");

    auto& booster = object.Add<PlayerBooster>();
    booster.player = player;
    booster.jetPackObject = model.jetpack;
    booster.basketballObject = model.basketball;
    booster.shieldObject = model.shield;
    booster.EffectSpeedUp = AddHiddenEffect(object, "speedAura");
    booster.ScaleUpEffect = AddHiddenEffect(object, "growthAura");
    player.playerBooster = booster;

    // The throw lets go of the ball, and the arm comes back empty.
    model.animationEvent->Connect("StartShootBasketball", player, [&booster] { booster.holdsBasketball = false; });
    // ShootBasketball raises this animator flag, and it stays up until the animation reports its
    // end. Only then does the skeleton change, so the throw is not cut short.
    model.animationEvent->Connect("FinishShootBasketball", player, [&player] {
        player.playerAnimator->Basketball(false);
        player.playerBooster->ChangeSkeleton();
    });
}

void AddHealth(Player& player) {
    SceneObject& object = player.Object();
    auto& health = object.Add<PlayerHealth>();
    health.player = player;
    health._healthBarObj = object.AddChild("HealthBar").SetActive(false);
    // The bar at 2.2 and the tags at 2.55 clear the capsule, which ends at 1.8.
    health._healthBar = AddHealthBar(*health._healthBarObj, 2.2f);
    health._YouTxt = object.AddChild("You").SetActive(false);
    // Of the labels that would overlap, the player's own is drawn.
    AddNameTag(*health._YouTxt, 2.55f, "YOU", Palette::Gold).Object().Parent()->Get<Canvas>().apartRank = 1;
    player._textName = object.AddChild("Name").SetActive(false);
    AddNameTag(*player._textName, 2.55f, "YOU", Palette::Gold).Object().Parent()->Get<Canvas>().apartRank = 1;
    player.playerHealth = health;

    player.Damageable = object.Add<Damageable>();
    // The player already refers to its Damageable, with three hit points, when Init receives the
    // player below.
    player.Damageable->HP = kHitPoints;
    player.playerDamageable = object.Add<PlayerDamageable>();
    player.playerDamageable->Init(player);
    // Attacks look for this one layer only.
    player.layerMaskAttack = MaskOf(Layer::BotToilet);
}

void AddViewpoints(Player& player) {
    player.pointLookAt = player.Object().AddChild("LookAt", {0, 1.55f, 0});
    // Stands four units along z from the player and is turned by 180 degrees to look back at it.
    // It stays inactive until something shows the win view.
    player.virtuarCamWin =
        player.Object().AddChild("WinCamera", {0, 1.9f, 4}).SetLocalEuler({10, 180, 0}).SetActive(false);
    auto& camera = player.virtuarCamWin->Add<Camera>();
    camera.priority = 10;
    camera.blendSeconds = 0.8f;
    // The inverted mask draws every layer except Preview.
    camera.cullingMask = ~MaskOf(Layer::Preview);
}

} // namespace

void BuildPlayer(SceneObject& object) {
    object.SetTag(Tag::Player).SetLayer(Layer::Player).SetOutlivesParent(true);
    auto& player = object.Add<Player>();
    AddBody(player);
    AddFigure(player);
    AddHealth(player);
    AddViewpoints(player);
    // Has to stay last, since a mode may use any of the parts added above.
    for (ModeFlow* mode : Modes::All()) mode->EquipPlayer(player);
}
