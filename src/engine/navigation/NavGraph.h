// Only engine/navigation includes this.
#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <deque>

#include "engine/navigation/NavBake.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMesh.h"

inline const Vec3 kNavReach{NavMesh::kReachSideways, NavMesh::kReachVertical, NavMesh::kReachSideways};

/// A point on the floor and the polygon that it is in.
struct NavSpot {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The spot that stands for a target.
struct NavGoal {
    NavSpot spot;
    bool isNearTarget = false;
};

/// A stretch that is walked without leaving the floor.
struct NavLeg {
    Vec3 start, end;
    std::vector<dtPolyRef> polygons;
    /// What leads on to the next leg.
    std::optional<NavJump> jump;
};

struct NavRoute {
    std::deque<NavLeg> legs;
    bool reachesGoal = false;
};

/// A bake and its links, ready to be searched. It never changes: other links make another graph.
class NavGraph {
public:
    struct Link {
        NavJump jump;
        bool twoWay;
    };

    NavGraph(std::shared_ptr<const NavBake> bake, const std::vector<Link>& candidates);

    /// The nearest spot within `reach` along each axis.
    std::optional<NavSpot> Nearest(Vec3 point, Vec3 reach) const;
    /// The spot of that polygon that is nearest to the point.
    NavSpot SpotIn(dtPolyRef polygon, Vec3 point) const;
    /// For a target that is nowhere near the mesh, `from` itself.
    NavGoal GoalFor(Vec3 target, NavSpot from) const;

    /// Always has at least one leg.
    NavRoute FindRoute(NavSpot from, NavSpot goal) const;
    NavPath FindPath(NavSpot from, Vec3 target) const;
    /// The first `most` corners of the taut line along a leg, its start included.
    std::vector<NavSpot> Corners(const NavLeg& leg, int most) const;
    float Length(const NavLeg& leg) const;
    /// Moves a leg's start towards a point nearby, sliding along the mesh's edges.
    void Advance(NavLeg& leg, Vec3 towards) const;
    /// Straightens the beginning of a leg if that corner of it is in plain sight.
    void Shortcut(NavLeg& leg, Vec3 corner) const;
    NavRayHit Raycast(NavSpot from, Vec3 to) const;

private:
    struct Ray {
        std::vector<dtPolyRef> polygons;
        /// How much of the way is free; above 1 when all of it is.
        float freePart = 0;
    };

    Vec3 ClearOfTileEdges(NavSpot spot) const;
    void Assemble();
    void AddTile(const NavBake::Tile& tile);
    Ray Cast(NavSpot from, Vec3 to) const;
    std::vector<dtPolyRef> Search(NavSpot from, NavSpot to) const;
    NavSpot NearestSearched(Vec3 point, NavSpot from) const;

    std::shared_ptr<const NavBake> bake;
    std::vector<Link> links;
    Owned<dtNavMesh> mesh{nullptr, dtFreeNavMesh};
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    dtQueryFilter filter;
};
