// Only engine/navigation includes this.
#pragma once

#include "engine/navigation/NavWorld.h"

/// An agent's feet: where on a mesh they are, and the route that is left. It knows nothing of time.
class NavWalker {
public:
    /// Where a stride would end.
    struct Stride {
        Vec3 end;
        /// Whether that is the end of the leg.
        bool endsLeg = false;
    };

    explicit NavWalker(NavPlace place) : graph(std::move(place.graph)) { Stand(place.spot); }

    const NavGraph& Graph() const { return *graph; }
    NavSpot Spot() const { return {Leg().polygons.front(), Leg().start}; }

    void HeadFor(Vec3 target);
    /// Gives up the route.
    void Halt() { Stand(Spot()); }
    NavPathStatus Status() const;
    Vec3 End() const { return route.legs.back().end; }
    float RemainingDistance() const { return DistanceInLeg() + distanceAfterLeg; }

    /// The link at the end of this leg.
    const std::optional<NavJump>& NextJump() const { return Leg().jump; }
    float DistanceInLeg() const { return graph->Length(Leg()); }
    /// Looks that far along the leg.
    Stride Ahead(float distance);
    void MoveTowards(Vec3 point) { graph->Advance(route.legs.front(), point); }
    /// Goes on from the far end of the next jump.
    void Land();

private:
    const NavLeg& Leg() const { return route.legs.front(); }
    void Stand(NavSpot spot);
    void MeasureLaterLegs();

    std::shared_ptr<const NavGraph> graph;
    NavRoute route;
    std::optional<NavGoal> goal;
    float distanceAfterLeg = 0;
};
