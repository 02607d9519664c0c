/*
 * Steps the agents in the agents phase and answers questions about the listed surfaces and links.
 * Each step first copies every agent into one crowd list and only then moves them, so all are
 * given the same snapshot. A place found here shares ownership of its graph, which therefore stays
 * alive even if its surface takes another.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/navigation/Avoidance.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Engine.h"

NavWorld::NavWorld() {
    Engine::Get().AddStep(Phase::Agents, [this] { Step(); });
}

void NavWorld::Add(NavLink& link) {
    links.push_back(&link);
    ++linksVersion;
}

void NavWorld::Remove(NavLink& link) {
    std::erase(links, &link);
    ++linksVersion;
}

std::vector<NavGraph::Link> NavWorld::Jumps() const {
    std::vector<NavGraph::Link> jumps;
    for (const NavLink* link : links) {
        const SceneObject& object = link->Object();
        jumps.push_back(
            {{object.ToWorldPoint(link->start), object.ToWorldPoint(link->end), link->arcHeight}, link->twoWay});
    }
    return jumps;
}

std::optional<NavPlace> NavWorld::Locate(Vec3 point, Vec3 reach, const NavMeshSurface* only) const {
    std::optional<NavPlace> best;
    for (NavMeshSurface* surface : surfaces) {
        if (only && surface != only) continue;
        const std::optional<NavSpot> spot = surface->Graph()->Nearest(point, reach);
        if (spot && (!best || Distance(spot->position, point) < Distance(best->spot.position, point)))
            best = {surface->Graph(), *spot};
    }
    return best;
}

bool NavWorld::IsCurrent(const NavGraph& graph) const {
    // Compares addresses, so a graph that its surface has replaced no longer counts, even with
    // equal contents.
    return std::ranges::any_of(surfaces, [&](NavMeshSurface* surface) { return surface->Graph().get() == &graph; });
}

void NavWorld::Step() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    std::vector<CrowdMember> crowd;
    crowd.reserve(agents.size());
    for (const NavAgent* agent : agents)
        crowd.push_back({agent->Position(), agent->Velocity(), agent->radius, agent->height});
    // The crowd keeps the order of agents, so i also marks the agent's own entry.
    for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->Step(seconds, {crowd, i});
}
