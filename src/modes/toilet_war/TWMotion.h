// How the fighters of Toilet War measure and turn: on the ground, whatever their heights.
#pragma once

#include "engine/scene/Component.h"

/// The distance seen from above.
inline float FlatDistance(Vec3 a, Vec3 b) { return Distance(Vec2{a.x, a.z}, Vec2{b.x, b.z}); }

/// Turns the fighter at once to face the point; nothing when it stands on it.
inline void FaceAtOnce(SceneObject& fighter, Vec3 point) {
    const Vec3 toward = point - fighter.Position();
    if (FlatDistance(point, fighter.Position()) > 1e-4f) fighter.SetEuler({0, YawOf(toward), 0});
}

/// Turns the fighter to face the point over that time, with a tween that ends with `owner`.
inline void FaceOver(Component& owner, Vec3 point, float seconds) {
    SceneObject& fighter = owner.Object();
    const Vec3 toward = point - fighter.Position();
    if (FlatDistance(point, fighter.Position()) > 1e-4f) owner.Tweens().Rotate(fighter, {0, YawOf(toward), 0}, seconds);
}
