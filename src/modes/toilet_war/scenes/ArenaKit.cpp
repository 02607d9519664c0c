/*
 * Turns an arena's description into scene objects under one root, and hands the places that the
 * round needs to its ToiletWarController. The constructor makes that controller first, because the
 * spawn centres, player start, heal box points and camera-men are all stored in it as they are
 * added.
 */
#include "modes/toilet_war/scenes/ArenaKit.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenery/Pieces.h"
#include "modes/toilet_war/ToiletWarController.h"
#include "modes/toilet_war/TwCameraManController.h"
#include "modes/toilet_war/scenes/Templates.h"

namespace {

constexpr float kFenceHeight = 1.6f;
constexpr float kFenceThickness = 0.6f;
constexpr float kBorderHeight = 10;

} // namespace

Arena::Arena(SceneObject& root, const ArenaTheme& theme)
    : root(root), round(root.AddChild("ToiletWarController").Add<ToiletWarController>()), theme(theme) {
    BakeNavigation(root);
}

void Arena::Yard() {
    const float side = 2 * kHalfSide;
    Ground(root, {.size = {side + 4, 1, side + 4}, .color = theme.ground});
    const float along = side + 2 * kFenceThickness;
    // The fences' inner faces lie exactly on the yard's edge: 24 + 0.3 puts the middle at 24.3,
    // half a thickness out. Each runs 49.2 long, so that they meet at the corners without a gap.
    const float middle = kHalfSide + kFenceThickness / 2;
    for (const float sign : {-1.0f, 1.0f}) {
        Wall(root, {.at = {0, 0, sign * middle}, .size = {along, kFenceHeight, kFenceThickness}, .color = theme.fence});
        Wall(root, {.at = {sign * middle, 0, 0}, .size = {kFenceThickness, kFenceHeight, along}, .color = theme.fence});
    }
    Border(root, {}, {side, kBorderHeight, side});
}

void Arena::Cover(Vec3 position, Vec3 size, float yaw) {
    SceneObject& block = Wall(root, {.at = position, .size = size, .color = theme.cover, .yaw = yaw});
    // Half the trim's 0.12 is added to the height, so it rests on the block: a block 1.2 high has
    // its trim from 1.2 to 1.32. As a child it turns with the block's yaw.
    SceneObject& cap = block.AddChild("Trim", {0, size.y + 0.06f, 0});
    AddShape(cap, {.kind = ShapeKind::Box, .size = {size.x + 0.1f, 0.12f, size.z + 0.1f}}, Material::Plain(theme.trim));
}

void Arena::Dress(std::string_view model, Vec3 position, float yaw, float scale) {
    Prop(root, model, position, yaw, scale);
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
        // The direction from his place back to the origin, so each one faces the middle of the
        // yard.
        const float yaw = YawOf(-place);
        round.listCameraManController.emplace_back(AddCameraMan(root, place, yaw));
    }
}
