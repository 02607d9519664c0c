/*
 * Levels are put together from these builders, each of which adds one child object and gives it a
 * tag, a layer, shapes and colliders. What `at` means depends on the piece: floors hang below it,
 * while walls, stairs, ladders and zones stand on it. Shape and collider are usually given the
 * same size and middle, and the two must change together. Goal and CheckpointFlag are a Zone with
 * decoration, and the decoration has no colliders. KillFloor relies on FallCatcher for what
 * happens after a fall.
 */
#include "game/scenery/Pieces.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/data/Tags.h"
#include "game/scenery/FallCatcher.h"
#include "game/scenery/SolidParts.h"

namespace {

constexpr float kGroundTile = 2;
// A ladder stands out this far above the height it was asked for.
constexpr float kLadderOverreach = 0.15f;
constexpr float kLadderDepth = 0.12f;
constexpr float kRungPitch = 0.35f;
constexpr float kRailWidth = 0.09f;
constexpr float kPadHeight = 0.06f;
constexpr float kPadGlow = 0.45f;
constexpr float kGlowAlpha = 0.35f;
constexpr float kBorderThickness = 1;
constexpr float kKillFloorDepth = 2;
constexpr float kFlagPoleHeight = 2.6f;
constexpr float kArchHeight = 3.6f;

SceneObject& Piece(SceneObject& parent, std::string name, Vec3 at, float yaw, int layer) {
    return parent.AddChild(std::move(name), at).SetLocalEuler({0, yaw, 0}).SetLayer(layer);
}

// Zone uses this to decide how navigation treats it. A new tag that kills must be added here, or
// bots will walk through its zones.
bool IsDeadly(std::string_view tag) {
    return tag == Tag::Trap || tag == Tag::TrapTele || tag == Tag::GroundDie || tag == Tag::Kill;
}

MeshRenderer& Show(SceneObject& piece, Shape shape, MaterialPtr material = nullptr) {
    return AddShape(piece, shape, std::move(material));
}

} // namespace

SceneObject& Ground(SceneObject& parent, const Block& block) {
    SceneObject& ground = Piece(parent, "Ground", block.at, block.yaw, block.layer).SetTag(Tag::Ground);
    // `at` is the middle of the top, so a block 1 high at y 0 fills -1 to 0 and its surface is
    // level with `at`.
    const Vec3 middle = kDown * (block.size.y / 2);
    Show(ground, {.position = middle, .size = block.size, .color = block.color}, Material::Grid(kWhite, kGroundTile))
        .castsShadow = false;
    ground.Add<BoxCollider>(block.size, middle);
    return ground;
}

SceneObject& Platform(SceneObject& parent, const Block& block) {
    SceneObject& platform = Piece(parent, "Platform", block.at, block.yaw, block.layer).SetTag(Tag::Ground);
    const Vec3 middle = kDown * (block.size.y / 2);
    Show(platform, {.kind = ShapeKind::Bevel, .position = middle, .size = block.size, .color = block.color});
    platform.Add<BoxCollider>(block.size, middle);
    return platform;
}

SceneObject& Wall(SceneObject& parent, const Block& block) {
    SceneObject& wall = Piece(parent, "Wall", block.at, block.yaw, block.layer);
    // Upwards, unlike Ground and Platform: `at` is the middle of the wall's foot.
    const Vec3 middle = kUp * (block.size.y / 2);
    Show(wall, {.position = middle, .size = block.size, .color = block.color}, Material::Grid(kWhite, kGroundTile));
    wall.Add<BoxCollider>(block.size, middle);
    return wall;
}

SceneObject& Ramp(SceneObject& parent, const Block& block) {
    SceneObject& ramp = Piece(parent, "Ramp", block.at, block.yaw, block.layer).SetTag(Tag::Ground);
    // `at` is the middle of the low edge, and the slope runs ahead from there: with a rise of 2
    // and a length of 6 the centre is at (0, 1, 3). A course can therefore pass its cursor as it
    // is.
    const Vec3 middle{0, block.size.y / 2, block.size.z / 2};
    Show(ramp, {.kind = ShapeKind::Wedge, .position = middle, .size = block.size, .color = block.color});
    ramp.Add<ConvexCollider>(ConvexCollider::Wedge(block.size), middle);
    return ramp;
}

SceneObject& Stairs(SceneObject& parent, const Block& block, int steps) {
    SceneObject& stairs = Piece(parent, "Stairs", block.at, block.yaw, Layer::Stair).SetTag(Tag::Ground);
    // The block's size is that of the whole flight and is shared out among the steps, so `steps`
    // must be at least 1.
    const float rise = block.size.y / float(steps), depth = block.size.z / float(steps);
    for (int i = 0; i < steps; ++i) {
        // Each step is a full column from the foot up, which leaves no hollow beneath. At a rise
        // of 0.3 the third is 0.9 high with its centre at 0.45.
        const Vec3 size{block.size.x, rise * float(i + 1), depth};
        const Vec3 middle{0, size.y / 2, depth * (float(i) + 0.5f)};
        // Alternating shades keep neighbouring steps apart to the eye.
        const Color color = i % 2 == 0 ? block.color : block.color.Lighter(0.15f);
        Show(stairs, {.kind = ShapeKind::Box, .position = middle, .size = size, .color = color});
        stairs.Add<BoxCollider>(size, middle);
    }
    return stairs;
}

SceneObject& Kerb(SceneObject& parent, const Block& block) {
    // A single step as high and deep as the whole block; it keeps the Stair layer and the Ground
    // tag.
    SceneObject& kerb = Stairs(parent, block, 1);
    kerb.SetName("Kerb");
    return kerb;
}

SceneObject& Ladder(SceneObject& parent, const LadderSpot& spot) {
    SceneObject& ladder = Piece(parent, "Ladder", spot.at, spot.yaw, Layer::Ladder).SetTag(Tag::Ladder);
    const float height = spot.height + kLadderOverreach;
    // The front face is at `at` and the depth goes ahead, so a wall behind the ladder has to start
    // kLadderDepth further on.
    const float z = kLadderDepth / 2;
    ladder.Add<BoxCollider>(Vec3{spot.width, height, kLadderDepth}, Vec3{0, height / 2, z});
    // Half a rail inwards on each side, which puts the rails' outer faces flush with the
    // collider's.
    const float railX = (spot.width - kRailWidth) / 2;
    for (const float x : {-railX, railX}) {
        Show(ladder, {.position = {x, height / 2, z}, .size = {kRailWidth, height, kLadderDepth}, .color = spot.color});
    }
    // Rungs start one pitch above the foot and stop short of the top. A ladder asked to be 4 high
    // is 4.15, which gives eleven rungs, the last at 3.85.
    for (float y = kRungPitch; y < height; y += kRungPitch) {
        // The cylinder's length is its y size, here the ladder's width; the quarter turn about z
        // lays it across.
        Show(ladder, {.kind = ShapeKind::Cylinder,
                      .position = {0, y, z},
                      .size = {0.07f, spot.width, 0.07f},
                      .color = kWhite,
                      .euler = {0, 0, 90},
                      .sides = 6});
    }
    return ladder;
}

SceneObject& Zone(SceneObject& parent, std::string_view tag, const Block& block, ZoneLook look) {
    SceneObject& zone =
        Piece(parent, std::string(tag) + "Zone", block.at, block.yaw, Layer::Ignore_Raycast).SetTag(tag);
    // The trigger keeps the block's full height whatever the look, so a flat pad still reacts to
    // someone above it.
    zone.Add<BoxCollider>(block.size, kUp * (block.size.y / 2)).SetTrigger();
    // Bots walk round what would kill them, and through the rest.
    if (IsDeadly(tag)) {
        zone.Add<NavObstacle>();
    } else {
        zone.Add<NavIgnore>();
    }
    // Any look other than these two leaves the zone without a shape.
    if (look == ZoneLook::Pad) {
        Show(zone, {.position = kUp * (kPadHeight / 2),
                    .size = {block.size.x, kPadHeight, block.size.z},
                    .color = block.color,
                    .glow = kPadGlow})
            .castsShadow = false;
    } else if (look == ZoneLook::Glow) {
        Show(zone, {.position = kUp * (block.size.y / 2),
                    .size = block.size,
                    .color = block.color.WithAlpha(kGlowAlpha),
                    .glow = kPadGlow})
            .castsShadow = false;
    }
    return zone;
}

SceneObject& Lava(SceneObject& parent, const Block& block) {
    SceneObject& lava = Piece(parent, "Lava", block.at, block.yaw, block.layer).SetTag(Tag::Lava);
    const Vec3 middle = kDown * (block.size.y / 2);
    Show(lava, {.position = middle, .size = block.size, .color = kWhite}, Material::Lava()).castsShadow = false;
    // Not a trigger, unlike a Zone: the lava is a solid surface with its top at `at`. The block's
    // colour is not used.
    lava.Add<BoxCollider>(block.size, middle);
    return lava;
}

SceneObject& Goal(SceneObject& parent, Vec3 at, float yaw, float width) {
    SceneObject& goal =
        Zone(parent, Tag::Destination, {.at = at, .size = {width, 2, width}, .color = Paint::Progress, .yaw = yaw});
    // The posts stand just outside the trigger. At width 4 their centres are at 2.2 and their
    // inner faces at 2, the trigger's edge.
    const float x = width / 2 + 0.2f;
    for (const float side : {-x, x}) {
        Show(goal, {.kind = ShapeKind::Bevel,
                    .position = {side, kArchHeight / 2, 0},
                    .size = {0.4f, kArchHeight, 0.4f},
                    .color = Paint::Reward});
    }
    // The bar rests on the posts and reaches their outer faces: at width 4 it is 4.8 long, with
    // its underside at 3.6.
    Show(goal, {.kind = ShapeKind::Bevel,
                .position = {0, kArchHeight + 0.2f, 0},
                .size = {2 * x + 0.4f, 0.4f, 0.5f},
                .color = Paint::Reward});
    return goal;
}

SceneObject& CheckpointFlag(SceneObject& parent, Vec3 at, float yaw, float width) {
    SceneObject& flag =
        Zone(parent, Tag::Checkpoint, {.at = at, .size = {width, 2, 1.5f}, .color = Paint::Progress, .yaw = yaw});
    // The pole stands just inside the right end of the pad, leaving the way across it open.
    const float x = width / 2 - 0.1f;
    Show(flag, {.kind = ShapeKind::Cylinder,
                .position = {x, kFlagPoleHeight / 2, 0},
                .size = {0.12f, kFlagPoleHeight, 0.12f},
                .color = kWhite});
    // The quarter turn about y lays the 0.9 length across the course, so the cloth reaches from
    // the pole inwards. Its top is at 2.55, a little under the pole's tip.
    Show(flag, {.kind = ShapeKind::Wedge,
                .position = {x - 0.45f, kFlagPoleHeight - 0.35f, 0},
                .size = {0.08f, 0.6f, 0.9f},
                .color = Paint::Progress,
                .euler = {0, 90, 0}});
    return flag;
}

SceneObject& SpawnPoint(SceneObject& parent, Vec3 at, float yaw) {
    // It has neither shape nor collider; FindSpawnPoint looks for its tag and uses its position
    // and rotation.
    return Piece(parent, "SpawnPoint", at, yaw, Layer::Default).SetTag(Tag::Respawn);
}

SceneObject& Border(SceneObject& parent, Vec3 centre, Vec3 size) {
    SceneObject& border = Piece(parent, "Border", centre, 0, Layer::Ignore_Raycast);
    const float t = kBorderThickness;
    const Vec3 half = size / 2.0f;
    // `size` is the free space inside, so the walls stand outside it. For 20 by 30 these two are
    // 22 long at z 15.5 and -15.5, and the other two are 30 long at x 10.5 and -10.5. The extra
    // thickness at both ends closes the corners. No shape is added, so the border is not seen.
    border.Add<BoxCollider>(Vec3{size.x + 2 * t, size.y, t}, Vec3{0, half.y, half.z + t / 2});
    border.Add<BoxCollider>(Vec3{size.x + 2 * t, size.y, t}, Vec3{0, half.y, -half.z - t / 2});
    border.Add<BoxCollider>(Vec3{t, size.y, size.z}, Vec3{half.x + t / 2, half.y, 0});
    border.Add<BoxCollider>(Vec3{t, size.y, size.z}, Vec3{-half.x - t / 2, half.y, 0});
    border.Add<NavIgnore>();
    return border;
}

SceneObject& KillFloor(SceneObject& parent, Vec3 at, Vec2 size) {
    SceneObject& floor = Piece(parent, "KillFloor", at, 0, Layer::Ignore_Raycast);
    // The Vec2's y is the extent along z. The trigger hangs below `at`, so its top is level with
    // it.
    floor.Add<BoxCollider>(Vec3{size.x, kKillFloorDepth, size.y}, kDown * (kKillFloorDepth / 2)).SetTrigger();
    floor.Add<NavIgnore>();
    // Until a mode sets onFell on this component, a fall leads back to the spawn point.
    floor.Add<FallCatcher>();
    return floor;
}

SceneObject& Dress(SceneObject& parent, std::string_view model, Vec3 at, float yaw, float scale) {
    // It adds no collider of its own; Prop is the one to use for something solid.
    return AddModel(parent, model, at).SetLocalEuler({0, yaw, 0}).SetLocalScale(scale);
}

SceneObject& Prop(SceneObject& parent, std::string_view model, Vec3 at, float yaw, float scale) {
    SceneObject& prop = Dress(parent, model, at, yaw, scale);
    AddSolidParts(prop, model, scale);
    return prop;
}

void BakeNavigation(SceneObject& root, const NavBakeSettings& settings) { root.Add<NavMeshSurface>(settings); }
