#pragma once

#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

/// Steers a body as a player's rules would: it sets the level speed and the facing in every frame.
struct Walker : Component {
    void OnUpdate() override {
        Rigidbody& body = Object().Get<Rigidbody>();
        body.velocity = {pace.x, body.velocity.y, pace.z};
        Object().Rotate({0, turnPerFrame, 0});
    }
    Vec3 pace;
    float turnPerFrame = 0;
};

class PhysicsTest : public EngineTest {
protected:
    /// A unit box, scaled to size.
    static BoxCollider& Box(Vec3 center, Vec3 size, std::string name = "Box") {
        return SceneObject::Create(std::move(name)).SetPosition(center).SetLocalScale(size).Add<BoxCollider>();
    }
    /// Its top is at height 0.
    static BoxCollider& Floor() { return Box({0, -0.5f, 0}, {400, 1, 400}, "Floor"); }

    /// An upright capsule with its origin at its feet.
    static Rigidbody& Character(Vec3 feet) {
        SceneObject& object = SceneObject::Create("Character").SetPosition(feet);
        object.Add<CapsuleCollider>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
        Rigidbody& body = object.Add<Rigidbody>();
        body.frozenRotation = kAllAxes;
        return body;
    }
    static Rigidbody& Ball(Vec3 center, float radius = 0.25f) {
        SceneObject& object = SceneObject::Create("Ball").SetPosition(center);
        object.Add<SphereCollider>(radius);
        return object.Add<Rigidbody>();
    }
    static Walker& Walk(Rigidbody& body, Vec3 pace) {
        Walker& walker = body.Object().GetOrAdd<Walker>();
        walker.pace = pace;
        return walker;
    }
    static void Slide(Component& moved, Vec3 offset, float seconds) {
        moved.Tweens().Move(moved.Object(), moved.Position() + offset, seconds).SetEase(Ease::Linear);
    }
};
