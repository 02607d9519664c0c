/*
 * Assembles the mode's hider, seeker and player parts from components, and hands the finished
 * references to the gameplay classes that drive them. The two bots are stored in the pool as a
 * name plus a lambda that dresses an object given to it, while the player's parts are added
 * straight to the living player. Both hammer carriers share the same helpers, so the hammer on the
 * back, the hit box and the trail match between bot and player. Disguises, effects and trails are
 * created switched off and wait for gameplay code to show them. The card picture is staged
 * separately and touches neither pool nor player.
 */
#include "modes/hide_and_seek/scenes/Templates.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/effects/Effects.h"
#include "game/player/CharacterModel.h"
#include "game/player/Player.h"
#include "game/ui/Widgets.h"
#include "modes/hide_and_seek/BotHidderState.h"
#include "modes/hide_and_seek/BotSeekerState.h"
#include "modes/hide_and_seek/HASTuning.h"
#include "modes/hide_and_seek/MapObjects.h"
#include "modes/hide_and_seek/scenes/PropKinds.h"

namespace {

// Local offset of the head from the hammer's origin. The hit box and the trail both use it, so
// they stay together if the model changes.
const Vec3 kHammerHead{0, 0, 0.75f};
const Color kTrailColor = Color::Hex(0xFFF3D6).WithAlpha(0.8f);

/// The hit box on a hammer's head, on the hammer layer. The player's is tagged only while it swings.
Hammer& AddHitBox(SceneObject& hammer, CharType who) {
    SceneObject& hit = hammer.AddChild("Hit", kHammerHead).SetLayer(Layer::Hammer);
    if (who == CharType::bot) hit.SetTag(Tag::Hammer);
    auto& box = hit.Add<BoxCollider>(Vec3{0.8f, 0.8f, 1.0f});
    box.SetTrigger();
    auto& head = hit.Add<Hammer>();
    head.boxCollider = box;
    // Records whose hammer this is beside the collider, so bot and player hits can be told apart
    // although both sit on the hammer layer.
    hit.Add<HammerType>().charType = who;
    return head;
}

/// Slung across the back, its head over the right shoulder.
SceneObject& CarryOnBack(const CharacterModel& character) {
    return character.AddProp(Socket::Back, "hs_hammer")
        .SetLocalPosition({0.05f, 0.35f, -0.22f})
        .SetLocalEuler({-90, 0, 30})
        .SetLocalScale(0.85f);
}

Trail& AddHammerTrail(SceneObject& hammer) {
    Trail& trail = AddTrail(hammer, kTrailColor, 0.35f, 0.25f, kHammerHead);
    trail.SetEnabled(false);
    return trail;
}

void BuildHider(SceneObject& object, float speed) {
    object.SetTag(Tag::Bot).SetLayer(Layer::BotHidder);
    auto& bot = object.Add<BotHidderState>();
    object.Add<Rigidbody>().SetKinematic();
    // The centre is half the height, so the capsule runs from the object's origin at the feet up
    // to 1.6. It is a trigger, unlike the seeker's capsule.
    object.Add<CapsuleCollider>(0.45f, 1.6f, Vec3{0, 0.8f, 0}).SetTrigger();
    auto& agent = object.Add<NavAgent>();
    agent.speed = speed;
    agent.radius = 0.45f;
    // The agent starts switched off, so a bot fresh from the recipe does not navigate until
    // something enables it.
    agent.SetEnabled(false);
    bot.navMeshAgent = agent;
    object.Add<BlobShadow>().radius = 0.6f;

    CharacterModel& character = AddCharacter(object, CharacterRole::Bot);
    bot.anim = character.animator;
    bot.objPlayer = character.Object();
    // One parent per map, appended in map order, so the index in objParentRandom is the map's
    // number. The models below it are added in kind order, and each starts hidden.
    for (int map = 0; map < PropKinds::kMaps; ++map) {
        SceneObject& disguises = object.AddChild("Disguises");
        for (int kind = 0; kind < PropKinds::kPerMap; ++kind) {
            AddModel(disguises, PropKinds::Model(MapType(map), kind)).SetActive(false);
        }
        bot.objParentRandom.emplace_back(disguises);
    }
    bot.effect = AddHiddenEffect(object, "hit", {0, 1, 0});
    bot.objStun = AddHiddenEffect(object, "stun", {0, 1.9f, 0});
    bot.smoker = AddHiddenEffect(object, "debris", {0, 0.5f, 0});
}

void BuildSeeker(SceneObject& object, float speed) {
    object.SetTag(Tag::Bot).SetLayer(Layer::Bot);
    auto& bot = object.Add<BotSeekerState>();
    bot.rb = object.Add<Rigidbody>().SetKinematic();
    object.Add<CapsuleCollider>(0.35f, 1.8f, Vec3{0, 0.9f, 0});
    auto& agent = object.Add<NavAgent>();
    agent.speed = speed;
    agent.radius = 0.4f;
    agent.stoppingDistance = 0.5f;
    agent.SetEnabled(false);
    bot.navmesh = agent;
    CharacterModel& character = AddCharacter(object, CharacterRole::Bot);
    bot.anim = character.animator;
    // The seeker has two hammers in separate lists: hammerModel holds the one carried on the back,
    // hammerUse the one in the right hand with hit box and trail.
    bot.hammerModel.emplace_back(CarryOnBack(character));
    SceneObject& swing = character.AddProp(Socket::HandR, "hs_hammer");
    AddHitBox(swing, CharType::bot);
    bot.Trails.emplace_back(AddHammerTrail(swing));
    bot.hammerUse.emplace_back(swing);
    bot.effectHit = AddHiddenEffect(object, "hit", {0, 0.8f, 1.2f});
    bot.txtName = AddNameTag(object, 2.3f, "", Palette::Red);
}

} // namespace

void FillHideAndSeekTemplates(Pool& pool, const HASTuning& tuning) {
    // The lambda copies the speed, so the tuning object need not outlive this call; changing the
    // tuning later does not alter bots built from the recipe.
    pool.botHidderState = {"BotHidder",
                           [speed = tuning.hiderSpeed](SceneObject& object) { BuildHider(object, speed); }};
    pool.botSeekerState = {"BotSeeker",
                           [speed = tuning.seekerSpeed](SceneObject& object) { BuildSeeker(object, speed); }};
}

// Needs a player whose model and playerTrans are already set, since both are read here.
void AddPlayerChangeModel(Player& player) {
    SceneObject& object = player.Object();
    auto& part = object.Add<PlayerChangeModel>();
    player.playerChangeModel = part;
    part.player = player;
    part.layerMask = MaskOf(Layer::ObjMorph);
    part.modelPlayer = player.playerTrans;

    // One parent serves every map: its forms are ordered by kind, so the kind aimed at is the form taken.
    SceneObject& forms = object.AddChild("Forms");
    // Forms are added map by map, so kind k of map m is child m * kPerMap + k. Each form also
    // carries its kind and map in ItemMorph.
    for (int map = 0; map < PropKinds::kMaps; ++map) {
        for (int kind = 0; kind < PropKinds::kPerMap; ++kind) {
            SceneObject& form = AddModel(forms, PropKinds::Model(MapType(map), kind)).SetActive(false);
            auto& item = form.Add<ItemMorph>();
            item.objMorph = PropKinds::Kind(MapType(map), kind);
            item.mapType = MapType(map);
        }
    }
    // Hidden at two levels: each form, and the parent over them. The roulette's SetTypeForPlayer
    // turns the parent on for a hider and off for a seeker.
    forms.SetActive(false);
    part.modelMorph = forms;
    part.listParent.assign(PropKinds::kMaps, Ref<SceneObject>(forms));

    CharacterModel& character = *player.model;
    part.objHammerModel2.emplace_back(CarryOnBack(character));
    SceneObject& swing = character.AddProp(Socket::HandR, "hs_hammer");
    swing.Add<PlayerAttack>();
    swing.Add<HammerItemType>().charactorType = CharactorType::Player;
    AddHitBox(swing, CharType::player);
    AddHammerTrail(swing);
    part.objHammerModel.emplace_back(swing);
    // Both calls come after the swing hammer has its hit box and trail and is listed in
    // objHammerModel; keep them below that setup.
    part.GetBoxForHammer();
    part.GetAllTrailInHammer();

    part.effectPow = AddHiddenEffect(object, "hit", {0, 1, 0});
    part.objSmoke = AddHiddenEffect(object, "debris", {0, 0.5f, 0});
    part.objStun = AddHiddenEffect(object, "stun", {0, 1.9f, 0});
    part.effectAttack = AddHiddenEffect(object, "sparkle", {0, 0.6f, 1.3f});
}

TexturePtr HideAndSeekCardPicture() {
    const auto build = [](SceneObject& stage) {
        AddModel(stage, "hs_sofa", {-0.3f, 0, -0.3f}).SetLocalEuler({0, -15, 0});
        AddModel(stage, "hs_plant", {1.3f, 0, -0.9f});
        AddModel(stage, "hs_lamp", {-1.7f, 0, -0.8f});
        AddModel(stage, "hs_crate", {-1.5f, 0, 0.9f}).SetLocalEuler({0, 25, 0});
        CharacterModel& seeker = AddCharacter(stage, CharacterRole::Extra);
        seeker.Object().SetLocalPosition({1.1f, 0, 0.9f}).SetLocalEuler({0, 215, 0});
        seeker.AddProp(Socket::HandR, "hs_hammer").SetActive(true);
        seeker.animator->Pose("hammer", 0.3f);
    };
    return PictureOf(build, {.width = 192, .height = 166, .angles = {14, 195}});
}
