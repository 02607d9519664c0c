/*
 * Builds Craft Haven's objects from code: furniture, traffic cars and balls as recipes, plus the
 * parts that the mode adds to the player. FillCraftHavenTemplates hands the recipes to the pool,
 * which can then make the objects on demand, and BuildBall can also be called directly on a scene
 * object. FurnitureModel maps a type to its model name for both the recipe and the shop picture,
 * so the two show the same piece.
 */
#include "modes/craft_haven/scenes/Templates.h"

#include "engine/base/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"
#include "engine/render/Picture.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuildItem.h"
#include "game/player/PlayerUse.h"
#include "game/player/PlayerWing.h"
#include "game/ui/UiStyle.h"
#include "modes/craft_haven/Furniture.h"
#include "modes/craft_haven/Traffic.h"
#include "modes/craft_haven/Usables.h"

namespace {

// Matches the models ch_car_1 to ch_car_10, and the ten values of CarTypeEnum.
constexpr int kCarModels = 10;
/// One a premium outfit.
constexpr int kWingModels = 17;
constexpr float kPreviewAlpha = 0.75f;

/// A solid box round the model, on a body that falls once it is placed.
void BuildFurniture(SceneObject& object, Interior type) {
    const std::string model = FurnitureModel(type);
    AddModel(object, model);
    const Bounds& bounds = Models::Get(model).bounds;
    // Takes the centre as well as the size, so the box fits a model whose origin is not in its
    // middle.
    object.Add<BoxCollider>(bounds.Size(), bounds.Center());
    auto& body = object.Add<Rigidbody>();
    body.mass = 20;
    // Kinematic at first, so that gravity does not pull the piece away before it is placed.
    body.SetKinematic(true);
    object.Add<ItemBag>().Interior = type;
}

void BuildTrafficCar(SceneObject& object) {
    object.SetLayer(Layer::Bot);
    auto& car = object.Add<CarBotState>();
    for (int i = 0; i < kCarModels; ++i) {
        SceneObject& model = AddModel(object, fmt::format("ch_car_{}", i + 1));
        model.SetActive(false);
        // The order counts: CarIdleState uses the same index for the model and for its speed row,
        // so ch_car_1 goes with the first row.
        car.listCarRandom.emplace_back(model);
    }
    // Reaches from 0.2 to 2.0 above the origin, which keeps the box clear of the road.
    object.Add<BoxCollider>(Vec3{1.9f, 1.8f, 4.2f}, Vec3{0, 1.1f, 0});
    // The agent moves the car, so physics must not push it about as well.
    object.Add<Rigidbody>().SetKinematic(true);
    object.Add<BlobShadow>().radius = 1.6f;
    auto& agent = object.Add<NavAgent>();
    agent.radius = 1;
    agent.angularSpeed = 240;
    agent.acceleration = 8;
    // CarIdleState and CarMoveState use navAgent without a test, so a traffic car must not go
    // without one.
    car.navAgent = agent;
}

MaterialPtr PreviewMaterial(Color color) {
    MaterialPtr material = Material::Plain(color.WithAlpha(kPreviewAlpha));
    material->glow = 0.5f;
    return material;
}

} // namespace

std::string FurnitureModel(Interior type) {
    // The type without a piece of its own still gets a model, so callers need no special case.
    return type == Interior::none ? "ch_crate" : fmt::format("ch_{}", EnumName(type));
}

std::string FurnitureName(Interior type) {
    std::string name(EnumName(type));
    std::ranges::replace(name, '_', ' ');
    // The cast matters because toupper is undefined for negative char values. A name such as
    // "garden_chair_2" has become "garden chair 2" by now and leaves as "Garden chair 2".
    if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void FillCraftHavenTemplates(Pool& pool) {
    // Emptied first, so that a second call does not append the pieces again.
    pool.listItem.clear();
    // Runs up to and including kLastInterior, so a piece's place in listItem equals its Interior
    // value.
    for (int i = 0; i <= int(kLastInterior); ++i) {
        const auto type = Interior(i);
        pool.listItem.emplace_back(fmt::format("Item_{}", EnumName(type)),
                                   [type](SceneObject& object) { BuildFurniture(object, type); });
    }
    pool.carBotState = ObjectTemplate("CarBotState", BuildTrafficCar);
    pool.objectCanUse = ObjectTemplate("Basketball", BuildBall);
}

TexturePtr FurniturePicture(Interior type) {
    return PictureOfModel(FurnitureModel(type), {.width = 128, .height = 128, .angles = {24, 215}});
}

void BuildBall(SceneObject& object) {
    object.SetTag(Tag::Basketball).SetLayer(Layer::ObjUse);
    SceneObject& model = AddModel(object, "ch_ball");
    // The outline sits on the model, a child of the ball, and stays off until the ball is aimed
    // at. ObjectCanUse gets a reference to it below.
    model.Add<Outline>().SetEnabled(false);
    object.Add<SphereCollider>(0.25f).SetBounce(0.6f);
    auto& body = object.Add<Rigidbody>();
    body.mass = 0.6f;
    // Rolls to a stop on the court rather than across the town.
    body.drag = 0.6f;
    body.angularDrag = 2;
    object.Add<BlobShadow>().radius = 0.3f;
    auto& usable = object.Add<ObjectCanUse>();
    usable.objectType = ObjectType::Basketball;
    usable.outLine = model.Get<Outline>();
}

void EquipCraftHavenPlayer(Player& player) {
    auto& builder = player.Object().Add<PlayerBuildItem>();
    // Town::Plot puts its slabs on this layer, which is what makes the plots buildable.
    builder.layercanBuild = MaskOf(Layer::Ground);
    builder.layercanNotBuild = MaskOf(Layer::Default, Layer::cantBuild, Layer::Stair, Layer::Water, Layer::Other);
    builder.raycastRange = 16;
    builder.greenMaterial = PreviewMaterial(Palette::Green);
    builder.redMaterial = PreviewMaterial(Palette::Red);
    player.playerBuildItem = builder;

    auto& aim = player.Object().Add<PlayerOutLine>();
    // The same layer that BuildBall and Town::Car set on their objects; a usable thing on another
    // layer would not be found by this mask.
    aim.layerMask = MaskOf(Layer::ObjUse);
    player.playerOutLine = aim;
    player.playerCar = player.Object().Add<PlayerCar>();

    auto& ball = player.Object().Add<PlayerBasketball>();
    ball._player = player;
    // A ball starts at 1.7 up and 0.5 in front of the player's origin.
    ball.currentSpawn = player.Object().AddChild("BallSpawn", {0, 1.7f, 0.5f});
    player.playerBasketball = ball;

    auto& wings = player.Object().Add<PlayerWing>();
    for (int id = 0; id < kWingModels; ++id) {
        // Added in order, so listWings[id] is the model ch_wings_id, from 0 to 16.
        wings.listWings.emplace_back(player.model->AddProp(Socket::Back, fmt::format("ch_wings_{}", id)));
    }
    player.playerWing = wings;
    // The capture refers to the component itself and not to the local name, so it still holds
    // after this function has returned.
    player.onSetInfo.Connect(wings, [&wings] { wings.SetInfo(); });

    // Seen from above the player is a head among roofs: a ring on the ground marks it in the top view.
    SceneObject& mark = player.Object().AddChild(std::string(kTopViewMark)).SetActive(false);
    AddShape(mark, {.kind = ShapeKind::Torus,
                    .position = {0, 0.06f, 0},
                    .size = {1.8f, 0.16f, 1.8f},
                    .color = Palette::Gold,
                    .glow = 0.8f})
        .castsShadow = false;
}
