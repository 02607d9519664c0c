#include "modes/toilet_war/scenes/ArenaKit.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/data/Tags.h"
#include "modes/toilet_war/ToiletWarController.h"
#include "modes/toilet_war/TwCameraManController.h"
#include "modes/toilet_war/scenes/Templates.h"

namespace {

constexpr float kFenceHeight = 1.6f;
constexpr float kFenceThickness = 0.6f;
constexpr float kGroundDepth = 1;

SceneObject& Solid(SceneObject& parent, std::string name, Vec3 center, Vec3 size, MaterialPtr material,
                   ShapeKind kind = ShapeKind::Bevel) {
    SceneObject& object = parent.AddChild(std::move(name), center);
    AddShape(object, {.kind = kind, .size = size}, std::move(material));
    object.Add<BoxCollider>(size);
    return object;
}

} // namespace

Arena::Arena(SceneObject& root, const ArenaTheme& theme)
    : root(root), round(root.AddChild("ToiletWarController").Add<ToiletWarController>()), theme(theme) {
    root.Add<NavMeshSurface>(NavBakeSettings{.agentRadius = 0.4f, .cellSize = 0.3f});
}

void Arena::Yard() {
    const float side = 2 * kHalfSide;
    Solid(root, "Ground", {0, -kGroundDepth / 2, 0}, {side + 4, kGroundDepth, side + 4},
          Material::Grid(theme.ground, 2), ShapeKind::Box)
        .SetTag(Tag::Ground)
        .SetLayer(Layer::Ground);
    const MaterialPtr fence = Material::Plain(theme.fence);
    const float along = side + kFenceThickness;
    const float middle = kHalfSide + kFenceThickness / 2;
    Solid(root, "FenceN", {0, kFenceHeight / 2, middle}, {along, kFenceHeight, kFenceThickness}, fence);
    Solid(root, "FenceS", {0, kFenceHeight / 2, -middle}, {along, kFenceHeight, kFenceThickness}, fence);
    Solid(root, "FenceE", {middle, kFenceHeight / 2, 0}, {kFenceThickness, kFenceHeight, along}, fence);
    Solid(root, "FenceW", {-middle, kFenceHeight / 2, 0}, {kFenceThickness, kFenceHeight, along}, fence);
    // Invisible walls above the fence, so that nobody jumps out.
    for (const Vec3& place : {Vec3{0, 4, middle}, Vec3{0, 4, -middle}}) {
        root.AddChild("Bound", place).Add<BoxCollider>(Vec3{along, 8, kFenceThickness});
    }
    for (const Vec3& place : {Vec3{middle, 4, 0}, Vec3{-middle, 4, 0}}) {
        root.AddChild("Bound", place).Add<BoxCollider>(Vec3{kFenceThickness, 8, along});
    }
}

void Arena::Cover(Vec3 position, Vec3 size, float yaw) {
    SceneObject& block = Solid(root, "Cover", position + Vec3{0, size.y / 2, 0}, size, Material::Plain(theme.cover));
    block.SetLocalEuler({0, yaw, 0});
    SceneObject& cap = block.AddChild("Trim", {0, size.y / 2 + 0.06f, 0});
    AddShape(cap, {.kind = ShapeKind::Box, .size = {size.x + 0.1f, 0.12f, size.z + 0.1f}}, Material::Plain(theme.trim));
}

void Arena::Dress(std::string_view model, Vec3 position, float yaw, float scale, bool solid) {
    SceneObject& piece = AddModel(root, model, position).SetLocalEuler({0, yaw, 0}).SetLocalScale(scale);
    if (solid) piece.Add<CapsuleCollider>(0.45f, 3, Vec3{0, 1.5f, 0});
}

void Arena::SpawnCentres(std::initializer_list<Vec3> centres) {
    for (const Vec3& centre : centres) round.positionBotInMaps.emplace_back(root.AddChild("SpawnCentre", centre));
}

void Arena::PlayerStart(Vec3 position, float yaw) {
    round.playerStartPos = root.AddChild("PlayerStart", position).SetLocalEuler({0, yaw, 0});
}

void Arena::HealBoxes(std::initializer_list<Vec3> points) {
    for (const Vec3& point : points) round._listSpawnHealBox.emplace_back(root.AddChild("HealBoxPoint", point));
}

void Arena::CameraMen(std::initializer_list<Vec3> places) {
    for (const Vec3& place : places) {
        const float yaw = YawOf(-place);
        round.listCameraManController.emplace_back(AddCameraMan(root, place, yaw));
    }
}
