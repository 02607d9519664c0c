// Knows the live surfaces, links and agents, and steps the agents. Only engine/navigation includes this.
#pragma once

#include "engine/base/Local.h"
#include "engine/navigation/NavGraph.h"

class NavAgent;

/// A spot and the mesh that it is on.
struct NavPlace {
    std::shared_ptr<const NavGraph> graph;
    NavSpot spot;
};

class NavWorld {
public:
    NavWorld();

    void Add(NavMeshSurface& surface) { surfaces.push_back(&surface); }
    void Remove(NavMeshSurface& surface) { std::erase(surfaces, &surface); }
    void Add(NavAgent& agent) { agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(agents, &agent); }
    void Add(NavLink& link);
    void Remove(NavLink& link);

    /// Changes whenever Jumps does.
    int LinksVersion() const { return linksVersion; }
    std::vector<NavGraph::Link> Jumps() const;

    /// The nearest spot within `reach` along each axis, on any surface or on `only`.
    std::optional<NavPlace> Locate(Vec3 point, Vec3 reach, const NavMeshSurface* only = nullptr) const;
    /// Whether a live surface still uses that graph.
    bool IsCurrent(const NavGraph& graph) const;

private:
    void Step();

    // Each takes itself off its list as it stops being live.
    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavLink*> links;
    std::vector<NavAgent*> agents;
    int linksVersion = 0;
};
