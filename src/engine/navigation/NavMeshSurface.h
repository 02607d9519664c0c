#pragma once

#include <memory>

#include "engine/scene/Component.h"

class NavGraph;
struct NavBake;

/// The character that a mesh is made for. Lengths are metres.
struct NavBakeSettings {
    /// How far the mesh keeps from walls and edges, rounded up to whole cells.
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    float maxSlopeDegrees = 45;
    /// The bake takes time by the number of cells under floors: choose 0.3 for more than 150 m by 150 m.
    /// A beam must be two cells wider than the agent.
    float cellSize = 0.2f;
    LayerMask layers = kAllLayers;
};

/// A navigation mesh over the colliders on and below this object that are solid, switched on, and
/// part of neither a body nor an agent. It is baked once, when it starts or is first asked about, and
/// counts while it is live. Surfaces do not join: no path leads from one to another.
class NavMeshSurface : public Component {
public:
    NavBakeSettings settings;

    explicit NavMeshSurface(NavBakeSettings settings = {}) : settings(settings) {}

    /// Has the mesh made anew from the colliders as they are then. Agents keep their destinations.
    void Rebake();

    /// Surfaces and links wake first, so that any component can ask about them as it wakes.
    static constexpr int kExecutionOrder = -10000;
    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnStart() override { Graph(); }
    void OnDisable() override;

    const std::shared_ptr<const NavGraph>& Graph();

    std::shared_ptr<const NavBake> bake;
    std::shared_ptr<const NavGraph> graph;
    int linksVersion = 0;
};

/// Keeps the colliders on and below its object out of every bake: a door that will open, a kill floor.
class NavIgnore : public Component {};

/// Makes the colliders on and below its object, triggers too, something to walk round and never on.
class NavObstacle : public Component {};
