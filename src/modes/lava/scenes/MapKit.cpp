#include "modes/lava/scenes/MapKit.h"

#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/GameConfig.h"
#include "game/manager/Game.h"
#include "game/scenery/Route.h"
#include "modes/lava/LMEnemyManager.h"
#include "modes/lava/LMGameController.h"
#include "modes/lava/Lava.h"
#include "modes/lava/WaypointLane.h"

namespace LavaMode {

namespace {

constexpr float kSeaSide = 150;
constexpr float kSeaDepth = 8;
/// The sea's top below the island's, before it rises.
constexpr float kSeaLevel = -0.4f;
constexpr float kBorderHeight = 40;
constexpr int kSpawnPoints = 12;
constexpr float kSpawnRadius = 3.6f;
constexpr float kSpawnDrop = 0.4f;
/// How far onto a block the bots' jump lands, from its near edge.
constexpr float kLandingInset = 0.6f;
/// The mesh keeps the bots no further from walls than their bodies need, so that a bot at the foot of a
/// ladder touches it, which is how it knows to climb; its cells are fine enough for that room.
constexpr float kBotRoom = 0.3f;
constexpr float kNavCell = 0.15f;
/// The ladder's foot, seen from where a climber stands.
constexpr float kLadderStandOff = 0.45f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// Lets the bots of one path walk side by side through every waypoint but a ladder's foot, which they
/// take one by one: the way's direction at each is that from the waypoint before to the one after.
void AddLanes(const WaypointPath& path, const std::vector<bool>& isLadderFoot) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (isLadderFoot[i]) continue;
        const Vec3 before = path[i > 0 ? i - 1 : i]->Position();
        const Vec3 after = path[i + 1 < path.size() ? i + 1 : i]->Position();
        const Vec3 along = Normalized(Flat(after - before));
        if (along == Vec3{}) continue;
        auto& lane = path[i]->Add<WaypointLane>();
        lane.along = along;
        lane.across = {along.z, 0, -along.x};
    }
}

} // namespace

LavaMap::LavaMap(SceneObject& root, const MapTheme& theme, float lavaTop)
    : root(root), round(root.AddChild("LMGameController").Add<LMGameController>()),
      enemies(root.AddChild("LMEnemyManager").Add<LMEnemyManager>()), theme(theme) {
    BakeNavigation(root, {.agentRadius = kBotRoom, .cellSize = kNavCell});
    Ground(root, {.size = {2 * kHalfSide, 1, 2 * kHalfSide}, .color = theme.ground});
    Border(root, {}, {2 * kHalfSide + 4, kBorderHeight, 2 * kHalfSide + 4});

    SceneObject& sea = ::Lava(root, {.at = {0, kSeaLevel, 0}, .size = {kSeaSide, kSeaDepth, kSeaSide}});
    sea.Add<Rigidbody>().SetKinematic();
    sea.Add<NavIgnore>();
    auto& lava = sea.Add<Lava>();
    lava._target = root.AddChild("LavaTop", {0, lavaTop, 0});
    round._lava = lava;
    round._enemies = enemies;
    round._startPlayerPoint = root.AddChild("PlayerStart", {0, 0, -1});

    for (int i = 0; i < kSpawnPoints; ++i) {
        const float yaw = 360.0f * float(i) / kSpawnPoints;
        const Vec3 at = Euler(0, yaw, 0) * Vec3{0, 0, kSpawnRadius} + Vec3{0, kSpawnDrop, 0};
        enemies._listSpawnEnemyPoint.emplace_back(root.AddChild("EnemySpawn", at).SetLocalEuler({0, yaw, 0}));
    }
    // A ring round the start, so that the middle reads as the place to flee from.
    AddShape(root.AddChild("StartRing", {0, 0.02f, -1}),
             {.kind = ShapeKind::Torus, .size = {2.4f, 0.04f, 2.4f}, .color = theme.trim, .glow = 0.3f});
}

Course& LavaMap::Route(Vec3 start, float yaw, float width) {
    routeObject = root.AddChild(safeRoutes == 0 ? "PilotWay" : "Route");
    course.emplace(*routeObject, start, yaw, width);
    return *course;
}

void LavaMap::Safe(float length, float width) {
    course->Walk(length, width);
    EndRoute(true);
}

void LavaMap::DeadEnd(float length) {
    course->Walk(length);
    EndRoute(false);
}

void LavaMap::EndRoute(bool isSafe) {
    SceneObject& way = *routeObject;
    PilotRoute& route = way.Get<PilotRoute>();
    const Vec3 start = way.Children().front()->Position();
    route.steps.insert(route.steps.begin(), RouteStep{RouteMove::Walk, start, start, {}});
    if (isSafe && safeRoutes++ > 0) way.SetName("SafeRoute");
    if (!isSafe) way.SetName("DeadEnd");

    // The bots walk the same way, jumping where the player jumps and climbing where it climbs.
    SceneObject& points = way.AddChild("Waypoints");
    WaypointPath path;
    std::vector<bool> isLadderFoot;
    Vec3 last = start;
    for (const RouteStep& step : route.steps) {
        switch (step.move) {
        case RouteMove::Jump: {
            const Vec3 along = Normalized(Flat(step.point - last));
            const Vec3 landing = step.point - along * (1.5f - kLandingInset);
            way.AddChild("Jump").Add<NavLink>(last, landing);
            path.emplace_back(points.AddChild("Waypoint", step.point));
            isLadderFoot.push_back(false);
            break;
        }
        case RouteMove::Climb: {
            const Vec3 along = Normalized(Flat(step.to - step.point));
            path.emplace_back(points.AddChild("Foot", step.point + along * kLadderStandOff));
            path.emplace_back(points.AddChild("Top", step.to));
            isLadderFoot.insert(isLadderFoot.end(), {true, false});
            break;
        }
        default:
            path.emplace_back(points.AddChild("Waypoint", step.point));
            isLadderFoot.push_back(false);
            break;
        }
        last = step.move == RouteMove::Climb ? step.to : step.point;
    }
    // A bot reaches the foot of a ladder only if the mesh runs up to it.
    for (SceneObject* child : way.Children()) {
        if (child->Name() == "Ladder") child->Add<NavIgnore>();
    }
    AddLanes(path, isLadderFoot);
    (isSafe ? enemies._listPathCorrect : enemies._listPathWrong).push_back(std::move(path));
    course.reset();
}

void LavaMap::Dress(std::string_view model, Vec3 at, float yaw, float scale) { Prop(root, model, at, yaw, scale); }

SceneObject& LavaMap::Shape(const ::Shape& shape) {
    SceneObject& object = root.AddChild("Dressing");
    AddShape(object, shape);
    return object;
}

SceneObject& LavaMap::Block(Vec3 at, Vec3 size, Color color, float yaw) {
    return Wall(root, {.at = at, .size = size, .color = color, .yaw = yaw});
}

} // namespace LavaMode
