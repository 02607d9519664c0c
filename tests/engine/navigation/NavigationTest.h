#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

/// A surface to put blocks on. It is baked at the first question or frame.
class NavigationTest : public EngineTest {
protected:
    /// A box, given by the middle of its top.
    static SceneObject& Block(SceneObject& parent, Vec3 top, Vec3 size) {
        return parent.AddChild("Block", top - kUp * (size.y / 2)).Add<BoxCollider>(size).Object();
    }
    SceneObject& Block(Vec3 top, Vec3 size) { return Block(level->Object(), top, size); }
    NavLink& Link(Vec3 start, Vec3 end, bool twoWay = false) {
        return level->Object().Add<NavLink>(start, end, twoWay);
    }

    static NavAgent& Agent(Vec3 position) { return SceneObject::Create("Agent").SetPosition(position).Add<NavAgent>(); }

    Ref<NavMeshSurface> level = Spawn<NavMeshSurface>();
};
