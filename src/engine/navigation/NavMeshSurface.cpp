/*
 * Makes a surface's mesh when it is first needed and keeps it. Graph gathers the colliders from
 * the object downwards into a bake, then builds a graph from that and the world's links; when the
 * links change, the bake is used again.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBake.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

void GatherSolids(const SceneObject& object, LayerMask layers, bool isObstacle, std::vector<NavSolid>& solids) {
    // Returning here leaves out the children too, so nothing below a Rigidbody is baked.
    if (!object.IsActiveSelf() || object.Find<NavIgnore>() || object.Find<Rigidbody>() || object.Find<NavAgent>())
        return;
    // Handed down, so that one NavObstacle marks everything below it.
    isObstacle = isObstacle || object.Find<NavObstacle>();
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        // A layer that does not match skips this object's colliders but not its children.
        if (!collider || !collider->IsEnabled() || !object.IsIn(layers)) continue;
        if (isObstacle || !collider->IsTrigger()) solids.emplace_back(*collider, isObstacle);
    }
    for (const SceneObject* child : object.Children()) GatherSolids(*child, layers, isObstacle, solids);
}

} // namespace

void NavMeshSurface::OnEnable() { Local<NavWorld>().Add(*this); }
void NavMeshSurface::OnDisable() { Local<NavWorld>().Remove(*this); }

void NavMeshSurface::Rebake() {
    // Whoever still shares the old graph keeps it alive.
    bake.reset();
    graph.reset();
}

const std::shared_ptr<const NavGraph>& NavMeshSurface::Graph() {
    if (!bake) {
        std::vector<NavSolid> solids;
        GatherSolids(Object(), settings.layers, false, solids);
        bake = std::make_shared<const NavBake>(solids, settings);
    }
    const NavWorld& world = Local<NavWorld>();
    if (!graph || linksVersion != world.LinksVersion()) {
        graph = std::make_shared<const NavGraph>(bake, world.Jumps());
        linksVersion = world.LinksVersion();
    }
    return graph;
}
