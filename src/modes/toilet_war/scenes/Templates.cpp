/*
 * Builds the fighters, pickups and shots of Toilet War out of engine components.
 * FillToiletWarTemplates gives the pool a builder for each kind that is spawned during a round,
 * while AddCameraMan builds its object directly in an arena and AddCameramanPoints hangs the
 * follow slots on the player. The small helpers at the top supply the shared parts, such as bars,
 * bodies, agents and gauges. Layers and masks set here decide who can find and hit whom, so the
 * two have to be changed together.
 */
#include "modes/toilet_war/scenes/Templates.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "engine/tween/TweenAnimation.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/effects/Effects.h"
#include "game/manager/Game.h"
#include "game/player/CharacterModel.h"
#include "game/player/Player.h"
#include "game/ui/Widgets.h"
#include "modes/toilet_war/RadialProcess.h"
#include "modes/toilet_war/TWBotOnlineController.h"
#include "modes/toilet_war/TWConfig.h"
#include "modes/toilet_war/TWFireBall.h"
#include "modes/toilet_war/TWHealBar.h"
#include "modes/toilet_war/TWHealBox.h"
#include "modes/toilet_war/TWMissile.h"
#include "modes/toilet_war/TwBossToiletController.h"
#include "modes/toilet_war/TwCameraManController.h"

namespace {

constexpr float kBarHeight = 2.05f;
// What bosses and their fire balls look for. A camera-man counts only once he is rescued, when he
// moves to BotDamgeable.
const LayerMask kHeroes = MaskOf(Layer::Player, Layer::Bot, Layer::BotDamgeable);
const LayerMask kBosses = MaskOf(Layer::BotToilet);

struct BossKind {
    const char* model;
    ToiletAttackType attack;
};
// The order matters: FillToiletWarTemplates fills the pool's boss list and the config's attack
// types from it in step, so index 3 is the fire boss in both.
constexpr BossKind kBosses_[] = {
    {"tw_boss_plunger", ToiletAttackType::Attack},
    {"tw_boss_brush", ToiletAttackType::Attack},
    {"tw_boss_king", ToiletAttackType::Attack},
    {"tw_boss_fire", ToiletAttackType::FireBall},
};

constexpr std::pair<AccessoryType, int> kCrewOutfit[] = {{AccessoryType::Shirt, 2},
                                                         {AccessoryType::Trousers, 4},
                                                         {AccessoryType::Face, 6},
                                                         {AccessoryType::Hair, 1},
                                                         {AccessoryType::Skin, 3}};

/// A bar over the fighter, hidden until it is hurt.
TWHealBarBoss& AddFighterBar(SceneObject& fighter, Color color) {
    Image& bar = AddHealthBar(fighter, kBarHeight, color);
    auto& view = fighter.Add<TWHealBarBoss>();
    view.healBar = bar;
    // Two levels up from the bar's image is the group that gets shown and hidden. This rests on
    // how AddHealthBar nests its parts.
    view.groupHpBar = bar.Object().Parent()->Parent();
    return view;
}

/// Pushes and is pushed by the player, but walks where its agent says.
void AddSolidBody(SceneObject& fighter, float radius, float height) {
    // Raised by half its height so that it stands on the object's origin: at 1.7 high its centre
    // is at 0.85.
    fighter.Add<CapsuleCollider>(radius, height, Vec3{0, height / 2, 0});
    fighter.Add<Rigidbody>().SetKinematic();
}

NavAgent& AddAgent(SceneObject& fighter, const TWFighterTuning& tuning, float radius) {
    auto& agent = fighter.Add<NavAgent>();
    agent.speed = tuning.speed;
    agent.radius = radius;
    agent.angularSpeed = 720;
    return agent;
}

// The tuning's hit points are left unused here, since a boss gets its health from its level in
// SetInfo.
void BuildBoss(SceneObject& object, const BossKind& kind, const TWFighterTuning& tuning) {
    object.SetTag(Tag::Boss).SetLayer(Layer::BotToilet);
    auto& boss = object.Add<TwBossToiletController>();
    boss.attackType = kind.attack;
    boss.rangeAtk = tuning.rangeAtk;
    boss.rangeMove = tuning.rangeMove;
    boss.layerMask = kHeroes;
    object.Add<BlobShadow>().radius = 0.7f;

    SceneObject& model = AddModel(object, kind.model);
    boss.animator = object.Add<TWBossAnimator>();
    boss.animator->animator = model.Add<Animator>("toilet_boss");
    AddSolidBody(object, 0.55f, 1.7f);
    boss.collider = object.Get<CapsuleCollider>();
    boss.agent = AddAgent(object, tuning, 0.55f);
    // Keeps the stop inside the attack range, and never farther off than 1.2: a range of 1 stops
    // at 0.8, while ranges of 1.5 and 6 both stop at 1.2.
    boss.agent->stoppingDistance = std::min(tuning.rangeAtk * 0.8f, 1.2f);
    boss.healthBar = AddFighterBar(object, Palette::Red);
    boss.centerPos = object.AddChild("Center", {0, 0.9f, 0});

    auto& damageable = object.AddChild("Damageable").Add<TWBossToiletDamageable>();
    damageable.targetPoint = boss.centerPos;
    damageable.attackPoint = object.AddChild("AttackPoint", {0, 1.1f, 0.6f});
}

void BuildBot(SceneObject& object, const TWFighterTuning& tuning) {
    object.SetTag(Tag::Bot).SetLayer(Layer::Bot);
    auto& bot = object.Add<TWBotOnlineController>();
    bot.MaxHp = tuning.maxHp;
    bot.rangeAtk = tuning.rangeAtk;
    bot.rangeMove = tuning.rangeMove;
    bot.layerMask = kBosses;
    CharacterModel& character = AddCharacter(object, CharacterRole::Bot);
    bot.animator = character.playerAnimator;
    AddSolidBody(object, 0.35f, 1.8f);
    bot.agent = AddAgent(object, tuning, 0.4f);
    // Stops well inside the range, so that a target that shifts a little can still be hit: a range
    // of 2 stops at 1.2.
    bot.agent->stoppingDistance = tuning.rangeAtk * 0.6f;
    bot.healthBar = AddFighterBar(object, Palette::Green);
    bot.txtName = AddNameTag(object, 2.35f, "");
    bot.centerPos = object.AddChild("Center", {0, 1, 0});
    object.AddChild("Damageable").Add<TWBotToiletOnlineDamageable>();
}

/// A ring over the object that fills while someone waits for it.
RadialProcess& AddGauge(SceneObject& owner, float height) {
    SceneObject& canvas = AddWorldCanvas(owner, height, {90, 90});
    AddPlate(canvas, Stretched(), Palette::Smoke).radius = 45;
    Image& ring = AddCooldown(AddGroup(canvas, Stretched({6, 6, 6, 6}), "Ring"));
    ring.color = Palette::Gold;
    AddIcon(canvas, At({0, 0}, {48, 48}), "play-circle", kWhite);
    AddAdBadge(canvas);
    auto& gauge = owner.Add<RadialProcess>();
    // The image that shows the filling. Callers also climb from it to the canvas, so another level
    // between the two would make them hide the wrong object.
    gauge.spriteRenderer = ring;
    return gauge;
}

void BuildHealBox(SceneObject& object) {
    object.SetLayer(Layer::HealBox);
    auto& box = object.Add<TWHealBox>();
    object.Add<BoxCollider>(Vec3{1.2f, 1.6f, 1.2f}, Vec3{0, 0.8f, 0}).SetTrigger();
    object.Add<BlobShadow>().radius = 0.5f;
    SceneObject& crate = AddModel(object, "tw_heal_box", {0, 0.35f, 0});
    // Only the model turns, a quarter turn each second; the trigger box and the gauge belong to
    // the outer object and keep still.
    crate.Add<TweenAnimation>(TweenAnimation::Settings{.kind = TweenAnimation::Kind::Rotate,
                                                       .to = {0, 360, 0},
                                                       .seconds = 4,
                                                       .ease = Ease::Linear,
                                                       .loops = Tween::kForever,
                                                       .relative = true,
                                                       .autoPlay = true});
    AddEffect(object, "sparkle", {0, 0.8f, 0});
    box.radialProcess = AddGauge(object, 1.9f);
    // The whole canvas, so that hiding the gauge takes the plate, the icon and the ad badge with
    // the ring.
    box.gauge = box.radialProcess->spriteRenderer->Object().Parent()->Parent();
}

void BuildFireBall(SceneObject& object, LayerMask victims) {
    auto& ball = object.Add<TWFireBall>();
    ball.layerMask = victims;
    // A trigger on a kinematic body: the ball notices what it touches without pushing it or being
    // pushed.
    object.Add<SphereCollider>(0.3f).SetTrigger();
    object.Add<Rigidbody>().SetKinematic();
    AddModel(object, "tw_fire_ball");
    AddEffect(object, "flame");
}

void BuildMissile(SceneObject& object) {
    object.Add<TWMissile>();
    object.Add<SphereCollider>(0.3f).SetTrigger();
    object.Add<Rigidbody>().SetKinematic();
    AddModel(object, "tw_missile");
    AddTrail(object, kWhite.WithAlpha(0.7f), 0.18f, 0.35f, {0, 0, -0.3f});
}

} // namespace

void FillToiletWarTemplates(Pool& pool, TWConfig& config) {
    // Both lists are emptied first, so that filling them again does not double the bosses.
    pool.twBossToiletController.clear();
    config.bossAttackTypes.clear();
    for (const BossKind& kind : kBosses_) {
        const TWFighterTuning& tuning =
            kind.attack == ToiletAttackType::FireBall ? config.fireBallBoss : config.meleeBoss;
        // The builder keeps its own copies of the kind and the tuning, so a later change to the
        // config reaches new bosses only after the templates are filled again.
        pool.twBossToiletController.emplace_back(
            kind.model, [kind, tuning](SceneObject& object) { BuildBoss(object, kind, tuning); });
        config.bossAttackTypes.push_back(kind.attack);
    }
    // The bot's tuning is copied in the same way.
    pool.twBotOnlineController = {"TWBotOnline",
                                  [tuning = config.bot](SceneObject& object) { BuildBot(object, tuning); }};
    pool.twHealBox = {"TWHealBox", BuildHealBox};
    pool.twFireBall = {"TWFireBall", [](SceneObject& object) { BuildFireBall(object, kHeroes); }};
    pool.missleTemplate = {"TWMissile", BuildMissile};
}

// The slots are children of the player, so they move and turn with it, and a following camera-man
// only has to walk to his own.
void AddCameramanPoints(Player& player) {
    SceneObject& slots = player.Object().AddChild("CameramanPoints");
    auto& points = slots.Add<CameramanPoints>();
    // Beside the player and ahead, never between the player and the camera behind.
    for (const Vec3& place :
         {Vec3{-1.6f, 0, 0.2f}, Vec3{1.6f, 0, 0.2f}, Vec3{-2.8f, 0, -0.4f}, Vec3{2.8f, 0, -0.4f}, Vec3{0, 0, 2.2f}}) {
        slots.AddChild("TWPoint", place).Add<TWPoint>();
    }
    // Called once all the slots are in place. SetAIFollow later draws one of them through the
    // player's cameramanPoints.
    points.GetPointInfo();
    player.cameramanPoints = points;
}

// Unlike the pooled fighters he reads the config when he is built. The parts wired up here are the
// ones that his OnCreate and his states use without a check for null.
TwCameraManController& AddCameraMan(SceneObject& arena, Vec3 position, float yaw) {
    const TWConfig& config = *Game::Config().twConfig;
    SceneObject& object = arena.AddChild("CameraMan", position).SetEuler({0, yaw, 0});
    auto& cameraMan = object.Add<TwCameraManController>();
    // Both are set, so that he starts with a full bar; the config replaces the defaults in the
    // class.
    cameraMan.MaxHp = cameraMan.Hp = config.cameraMan.maxHp;
    cameraMan.rangeAttack = config.cameraMan.rangeAtk;
    cameraMan.TargetLayer = kBosses;
    CharacterModel& character = AddCharacter(object, CharacterRole::Extra, "cameraman");
    // The crew's own clothes, so that nobody takes a camera-man for the player.
    for (const auto& [slot, id] : kCrewOutfit) character.outFit->Wear(slot, id);
    // Above the hair, where everyone can see it.
    character.AddProp(Socket::Hat, "tw_camera").SetActive(true).SetLocalPosition({0, 0.16f, 0});
    cameraMan.Animator = object.Add<TwCameraManAnimator>();
    cameraMan.Animator->animator = character.animator;
    // The zone that starts the rescue. The sphere's centre is 0.9 up, so its radius of 1.6 comes
    // down to a circle of about 1.3 on the floor.
    object.Add<SphereCollider>(1.6f, Vec3{0, 0.9f, 0}).SetTrigger();
    object.Add<Rigidbody>().SetKinematic();
    cameraMan.agent = AddAgent(object, config.cameraMan, 0.35f);
    cameraMan.agent->stoppingDistance = 0.3f;
    // He must not walk before he is rescued; SetSave turns the agent on.
    cameraMan.agent->SetEnabled(false);
    cameraMan.healthBar = AddFighterBar(object, Palette::Blue);

    cameraMan.basicZoneGreen = AddModel(object, "tw_zone", {0, 0.04f, 0});
    // The label's parent is kept, so that the canvas is hidden along with the text. It hangs
    // almost where the gauge does, which works because the controller shows only one of them at a
    // time.
    cameraMan.helpGo = AddLabel(AddWorldCanvas(object, 2.5f, {200, 40}), Stretched(), "FREE!",
                                TextStyles::Label.Sized(30).Tinted(Palette::Green))
                           .Object()
                           .Parent();
    cameraMan.radialProcess = AddGauge(object, 2.6f);
    cameraMan.gauge = cameraMan.radialProcess->spriteRenderer->Object().Parent()->Parent();

    auto& damageable = object.AddChild("Damageable").Add<CameraManDamageable>();
    damageable.targetPoint = object.AddChild("Center", {0, 1, 0});
    // Set above the head and a little forward; missiles start from here.
    damageable.attackPoint = object.AddChild("Muzzle", {0, 1.9f, 0.3f});
    cameraMan.Damageable = damageable;
    return cameraMan;
}

TexturePtr ToiletWarCardPicture() {
    // Only models and a posed character are staged, without the controllers, colliders or agents
    // that the builders add, so the picture needs no running round.
    const auto build = [](SceneObject& stage) {
        AddModel(stage, "tw_boss_king", {0.5f, 0, 0.4f}).SetLocalEuler({0, -25, 0});
        AddModel(stage, "tw_boss_fire", {1.6f, 0, 1.5f}).SetLocalEuler({0, -40, 0});
        CharacterModel& hero = AddCharacter(stage, CharacterRole::Extra);
        hero.Object().SetLocalPosition({-0.9f, 0, 1.3f}).SetLocalEuler({0, 70, 0});
        hero.animator->Pose("punch", 0.4f);
    };
    return PictureOf(build, {.width = 192, .height = 166, .angles = {14, 195}});
}
