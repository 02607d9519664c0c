#include "modes/skyvault/scenes/SkyTrack.h"

#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"
#include "game/data/Tags.h"
#include "game/scenery/Route.h"
#include "modes/skyvault/Platforms.h"
#include "modes/skyvault/SkyvaultStageManager.h"

namespace {

constexpr float kThickness = 1;
constexpr float kEdgeMargin = 0.9f;
constexpr float kStripGlow = 0.6f;
constexpr float kStripHeight = 0.12f;
constexpr float kDoorWidth = 1.6f;
constexpr float kDoorHeight = 2.6f;
constexpr float kWallHeight = 4;
constexpr float kWallDepth = 0.6f;
constexpr float kCarrierGap = 0.25f;
const Vec3 kCarrierSize{3, 0.6f, 3};
constexpr float kKillMargin = 14;
constexpr Vec3 kRunnerStarts[] = {{-1.6f, 0, -0.6f}, {0, 0, -1.5f}, {1.6f, 0, -0.6f}};
/// Around the way and above it, what scenery keeps out of.
constexpr float kClearance = 3;
constexpr float kHeadroom = 6;
constexpr float kAfarStep = 2;
constexpr int kMostAfarSteps = 20;

/// The room that a model takes at any yaw.
Bounds SpaceOf(std::string_view model, Vec3 at, float scale) {
    const Bounds& bounds = Models::Get(model).bounds;
    const Vec3 reach = glm::max(glm::abs(bounds.min), glm::abs(bounds.max)) * scale;
    const float across = std::max(reach.x, reach.z);
    return {at + Vec3{-across, bounds.min.y * scale, -across}, at + Vec3{across, bounds.max.y * scale, across}};
}

/// A red slab that kills on touch; its top at `at`.
SceneObject& KillSlab(SceneObject& parent, Vec3 at, Vec3 size, float yaw, bool visible = true) {
    SceneObject& slab = parent.AddChild("KillPlatform", at).SetLocalEuler({0, yaw, 0}).SetTag(Tag::Kill);
    slab.Add<BoxCollider>(size, kDown * (size.y / 2));
    slab.Add<NavIgnore>();
    slab.Add<PlatfromKill>();
    if (visible) {
        AddShape(slab, {.position = kDown * (size.y / 2), .size = size, .color = Paint::Danger, .glow = kStripGlow})
            .castsShadow = false;
    }
    return slab;
}

/// The carrier's object is the middle of its top, so that riders and pilots can aim at it.
SceneObject& Carrier(SceneObject& parent, Vec3 at, float yaw, Vec3 size, Color color) {
    SceneObject& carrier = parent.AddChild("MovingPlatform", at).SetLocalEuler({0, yaw, 0}).SetTag(Tag::Ground);
    const Vec3 middle = kDown * (size.y / 2);
    carrier.Add<BoxCollider>(size, middle);
    carrier.Add<NavIgnore>();
    AddShape(carrier, {.kind = ShapeKind::Bevel, .position = middle, .size = size, .color = color});
    AddShape(carrier, {.position = kDown * (size.y + 0.05f),
                       .size = {size.x * 0.6f, 0.1f, size.z * 0.6f},
                       .color = Paint::Usable,
                       .glow = 0.4f});
    return carrier;
}

} // namespace

SkyTrack::SkyTrack(SceneObject& root, Vec3 start, float yaw)
    : course(root, start, yaw), root(root), stages(root.AddChild("StageManager").Add<SkyvaultStageManager>()) {}

void SkyTrack::Theme(const SkyTheme& value) {
    theme = value;
    course.landingColor = value.landing;
}

Vec3 SkyTrack::LastPoint() const {
    const auto& steps = course.Route().steps;
    return steps.empty() ? course.Cursor() : steps.back().to;
}

void SkyTrack::Link(Vec3 from, Vec3 to) { root.AddChild("NavLink").Add<NavLink>(from, to); }

SkyTrack& SkyTrack::Checkpoint() {
    course.Walk(3.5f);
    CloseStage();
    SceneObject& flag = CheckpointFlag(root, course.Ahead({0, 0, -kEdgeMargin - 0.4f}), course.Yaw(), 4);
    auto& checkpoint = flag.Add<SkyvaultCheckpoint>();
    checkpoint.SetId(int(stages.checkpoints.size()));
    // Runners start beside and behind the one who stands on the flag, never in them.
    for (const Vec3& point : kRunnerStarts) checkpoint.points.emplace_back(flag.AddChild("SpawnPoint", point));
    stages.checkpoints.emplace_back(checkpoint);
    SceneObject& next = root.AddChild("Stage");
    stage = next.Add<SkyvaultStage>();
    stages._listStage.emplace_back(stage);
    stageFirstStep = course.Route().steps.size();
    return *this;
}

SkyTrack& SkyTrack::Finish() {
    course.Walk(2);
    const Vec3 middle = course.Ahead({0, 0, 3});
    SceneObject& finish =
        Platform(root, {.at = middle, .size = {6, kThickness, 6}, .color = Paint::Reward, .yaw = course.Yaw()});
    finish.Add<SV_PlatfromFinish>();
    Goal(root, middle, course.Yaw(), 5).SetTag(Tag::Untagged);
    course.Route().Walk(middle);
    CloseStage();
    PlaceAfar();
    return *this;
}

bool SkyTrack::IsClearOfRoute(const Bounds& space) const {
    const auto& steps = course.Route().steps;
    const auto isClearOf = [&](Vec3 point) {
        return !Bounds{point - Vec3{kClearance, 1, kClearance}, point + Vec3{kClearance, kHeadroom, kClearance}}
                    .Overlaps(space);
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Vec3 from = i == 0 ? steps[i].point : steps[i - 1].to;
        const int samples = 1 + int(Distance(from, steps[i].point) / kClearance);
        for (int sample = 0; sample <= samples; ++sample) {
            if (!isClearOf(Lerp(from, steps[i].point, float(sample) / float(samples)))) return false;
        }
        if (!isClearOf(steps[i].to)) return false;
    }
    return true;
}

void SkyTrack::PlaceAfar() {
    for (const Afar& piece : std::exchange(afar, {})) {
        Vec3 at = piece.at;
        for (int step = 0; step < kMostAfarSteps && !IsClearOfRoute(SpaceOf(piece.model, at, piece.scale)); ++step) {
            at += piece.outward * kAfarStep;
        }
        SceneObject& placed = Dress(root, piece.model, at, piece.yaw, piece.scale);
        if (!piece.onTop.empty()) Dress(placed, piece.onTop, {0.8f, 0, 0.4f}, piece.onTopYaw);
    }
}

void SkyTrack::CloseStage() {
    if (!stage) return;
    const auto& steps = course.Route().steps;
    Vec3 low = course.Cursor(), high = course.Cursor();
    for (std::size_t i = stageFirstStep; i < steps.size(); ++i) {
        const RouteStep& step = steps[i];
        for (const Vec3& point : {step.point, step.to}) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        stage->waypoints.emplace_back(stage->Object().AddChild("Waypoint", step.to));
        const Vec3 from = i == 0 ? step.point : steps[i - 1].to;
        if (step.move != RouteMove::Walk) Link(from, step.to);
    }
    const Vec3 middle = (low + high) / 2.0f;
    const Vec3 size{high.x - low.x + 2 * kKillMargin, 1, high.z - low.z + 2 * kKillMargin};
    KillSlab(root, {middle.x, low.y - kKillDepth, middle.z}, size, 0, false);
    // Whoever falls, falls into the clouds. Far off and below, an islet that nobody can reach.
    const int stageIndex = int(stages._listStage.size());
    const float away = stageIndex % 2 == 0 ? -1.0f : 1.0f;
    const Vec3 across = Euler(0, course.Yaw(), 0) * Vec3{away * 15, -6, 0};
    const Vec3 outward = Normalized(Flat(across));
    afar.push_back({.model = "sv_islet",
                    .at = middle + across,
                    .outward = outward,
                    .yaw = float(stageIndex * 53),
                    .onTop = stageIndex % 3 == 0 ? "pine" : "tree",
                    .onTopYaw = float(stageIndex * 20)});
    if (stageIndex % 4 == 1) {
        afar.push_back({.model = "balloon",
                        .at = middle + across * 0.8f + Vec3{0, 9, 0},
                        .outward = outward,
                        .yaw = float(stageIndex * 31)});
    }
    for (int i = 0; i < 2; ++i) {
        const float side = (stageIndex + i) % 2 == 0 ? -1.0f : 1.0f;
        Dress(root, "cloud", {middle.x + side * 7, low.y - kKillDepth + 1.5f, middle.z + float(i) * 5 - 2},
              float(stageIndex * 37 + i * 90), 3.2f);
    }
}

SkyTrack& SkyTrack::KillGap(float depth) {
    course.Walk(2.5f);
    KillSlab(root, course.Ahead({0, -0.05f, depth / 2}), {4, kStripHeight + 0.3f, depth}, course.Yaw());
    course.Hops({.count = 1, .gap = depth, .size = {4, 1, 3}});
    return *this;
}

SkyTrack& SkyTrack::Zigzag(int strips, float width) {
    // Each strip covers half the way; between two there is room to cross to the other half.
    constexpr float kLength = 2.2f;
    constexpr float kCrossing = 1.8f;
    constexpr float kPitch = kLength + kCrossing;
    course.Walk(1.5f, width);
    for (int i = 0; i < strips; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float near = kCrossing / 2 + kPitch * float(i);
        KillSlab(root, course.Ahead({side * width / 4, kStripHeight, near + kLength / 2}),
                 {width / 2, kStripHeight + 0.05f, kLength}, course.Yaw());
        // The way keeps to the free half beside it.
        course.Route().Walk(course.Ahead({-side * width / 4, 0, near - 0.2f}));
        course.Route().Walk(course.Ahead({-side * width / 4, 0, near + kLength + 0.2f}));
    }
    course.Walk(kPitch * float(strips) + 1, width);
    return *this;
}

SkyTrack& SkyTrack::Doors(int safe) {
    constexpr float kPost = 0.5f;
    const float width = 3 * kDoorWidth + 4 * kPost;
    const auto doorX = [&](int i) { return -width / 2 + kPost + kDoorWidth / 2 + float(i) * (kDoorWidth + kPost); };
    course.Walk(3, width);
    SceneObject& wall =
        root.AddChild("DoorWall", course.Ahead({0, 0, kWallDepth / 2})).SetLocalEuler({0, course.Yaw(), 0});
    const auto solid = [&wall, this](Vec3 at, Vec3 size) {
        wall.Add<BoxCollider>(size, at);
        AddShape(wall, {.kind = ShapeKind::Bevel, .position = at, .size = size, .color = theme.trim});
    };
    for (int i = 0; i <= 3; ++i) {
        solid({-width / 2 + kPost / 2 + float(i) * (kDoorWidth + kPost), kWallHeight / 2, 0},
              {kPost, kWallHeight, kWallDepth});
    }
    solid({0, (kDoorHeight + kWallHeight) / 2, 0}, {width, kWallHeight - kDoorHeight, kWallDepth});
    for (int i = 0; i < 3; ++i) {
        const bool isSafe = i == safe;
        SceneObject& door = wall.AddChild(isSafe ? "SafeDoor" : "Door", {doorX(i), 0, 0});
        const Vec3 panel{kDoorWidth, kDoorHeight, 0.2f};
        // Every door looks alike but for the lamp over it: green lets through, red explodes.
        AddShape(door, {.kind = ShapeKind::Bevel,
                        .position = {0, kDoorHeight / 2, isSafe ? 0.3f : 0},
                        .size = panel,
                        .color = isSafe ? theme.door.WithAlpha(0.3f) : theme.door});
        AddShape(door, {.kind = ShapeKind::Sphere,
                        .position = {0, kDoorHeight + 0.4f, -kWallDepth / 2 - 0.1f},
                        .size = Vec3{0.35f},
                        .color = isSafe ? Paint::Progress : Paint::Danger,
                        .glow = 0.8f});
        if (isSafe) continue;
        door.SetTag(Tag::Kill);
        door.Add<BoxCollider>(panel, Vec3{0, kDoorHeight / 2, 0});
        door.Add<PlatfromKill>().IsDoor = true;
    }
    course.Route().Walk(course.Ahead({doorX(safe), 0, -1.2f}));
    course.Route().Walk(course.Ahead({doorX(safe), 0, kWallDepth + 1.2f}));
    course.Advance({0, 0, kWallDepth});
    course.Walk(3.5f, width);
    return *this;
}

SkyTrack& SkyTrack::Mover(float distance, float seconds) {
    course.Walk(2.5f);
    const Vec3 boarding = course.Ahead({0, 0, kCarrierGap + kCarrierSize.z / 2});
    const Vec3 leaving = course.Ahead({0, 0, distance - kCarrierGap - kCarrierSize.z / 2});
    const Vec3 landing = course.Ahead({0, 0, distance + 1.2f});
    SceneObject& carrier = Carrier(root, boarding, course.Yaw(), kCarrierSize, Paint::Usable);
    auto& move = carrier.Add<SV_PlatfromMove>();
    move.targetPosition = leaving;
    move.duration = seconds;
    course.Route().Board(carrier, boarding, leaving, landing);
    Link(course.Ahead({0, 0, -kEdgeMargin}), landing);
    course.Advance({0, 0, distance});
    course.Walk(3);
    return *this;
}

SkyTrack& SkyTrack::Lift(float rise, float seconds) {
    course.Walk(2.5f);
    const Vec3 bottom = course.Ahead({0, 0, kCarrierGap + kCarrierSize.z / 2});
    const float reach = 2 * kCarrierGap + kCarrierSize.z;
    const Vec3 landing = course.Ahead({0, rise, reach + 1.2f});
    SceneObject& carrier = Carrier(root, bottom, course.Yaw(), kCarrierSize, Paint::Usable);
    auto& move = carrier.Add<SV_PlatfromMove>();
    move.targetPosition = bottom + kUp * rise;
    move.duration = seconds;
    course.Route().Board(carrier, bottom, bottom + kUp * rise, landing);
    Link(course.Ahead({0, 0, -kEdgeMargin}), landing);
    course.Advance({0, rise, reach});
    // The upper landing stands on a tower.
    Wall(root, {.at = course.Ahead({0, -rise - kThickness, 1.5f}),
                .size = {course.Width(), rise, 3},
                .color = theme.trim,
                .yaw = course.Yaw()});
    course.Walk(3);
    return *this;
}

SkyTrack& SkyTrack::Turntable(float radius, float seconds) {
    course.Walk(2.5f);
    const Vec3 before = course.Ahead({0, 0, -kEdgeMargin});
    const Vec3 middle = course.Ahead({0, 0, kCarrierGap + radius});
    SceneObject& disc = root.AddChild("Turntable", middle).SetTag(Tag::Ground);
    disc.Add<ConvexCollider>(ConvexCollider::Cylinder(radius, 0.6f, 16), kDown * 0.3f);
    disc.Add<NavIgnore>();
    AddShape(disc, {.kind = ShapeKind::Cylinder,
                    .position = kDown * 0.3f,
                    .size = {2 * radius, 0.6f, 2 * radius},
                    .color = theme.trim,
                    .sides = 24});
    AddShape(disc,
             {.position = kUp * 0.02f, .size = {2 * radius - 0.6f, 0.04f, 0.5f}, .color = Paint::Usable, .glow = 0.3f});
    auto& spin = disc.Add<SV_PlatfromMove>();
    spin.moveType = MoveType::Rotate;
    spin.targetPosition = {0, 360, 0};
    spin.duration = seconds;
    spin.loopType = LoopType::Incremental;
    course.Route().Walk(middle);
    course.Advance({0, 0, 2 * (kCarrierGap + radius)});
    course.Walk(3);
    Link(before, course.Ahead({0, 0, -kEdgeMargin}));
    return *this;
}

SkyTrack& SkyTrack::Beside(std::string_view model, Vec3 offset, float yaw, float scale) {
    course.Beside(model, offset, yaw, scale);
    return *this;
}
