#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

class SceneObject;

enum class RotateMode {
    Shortest,  ///< The shortest turn that ends in that rotation.
    Beyond360, ///< Each angle runs to its number, through whole turns if need be.
};

/// Makes tweens for one owner, usually through Component::Tweens. Each starts playing by itself and
/// ends with the owner or with what it moves, so its callbacks may capture the owner's `this`.
class TweenMaker {
public:
    /// A way from a start value: `apply` takes the eased share of it, and `distance` is its length.
    struct Motion {
        std::function<void(float)> apply;
        float distance = 0;
    };

    explicit TweenMaker(const Tracked& owner) : owner(owner) {}

    Tween Value(float from, float to, float seconds, std::function<void(float)> apply) const;

    Tween Move(SceneObject& target, Vec3 to, float seconds) const;
    Tween LocalMove(SceneObject& target, Vec3 to, float seconds) const;
    /// These two leave x and z to others.
    Tween MoveY(SceneObject& target, float to, float seconds) const;
    Tween LocalMoveY(SceneObject& target, float to, float seconds) const;
    /// Moves to `to` in `jumps` arcs that rise `height` above the straight way.
    Tween Jump(SceneObject& target, Vec3 to, float height, int jumps, float seconds) const;

    Tween Rotate(SceneObject& target, Quat to, float seconds) const;
    Tween Rotate(SceneObject& target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest) const;
    Tween LocalRotate(SceneObject& target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest) const;

    Tween Scale(SceneObject& target, Vec3 to, float seconds) const;
    Tween Scale(SceneObject& target, float to, float seconds) const { return Scale(target, Vec3{to}, seconds); }

    /// For anything with a `color` field.
    template <class T> Tween Tint(T& target, Color to, float seconds) const {
        return Custom(target, seconds, [&target, to] {
            return Motion{[&target, to, from = target.color](float t) { target.color = LerpUnclamped(from, to, t); }};
        });
    }
    /// For anything with an `alpha` or a `color` field.
    template <class T> Tween Fade(T& target, float to, float seconds) const {
        if constexpr (requires { target.alpha; }) {
            return Field(target, target.alpha, to, seconds);
        } else {
            return Field(target, target.color.a, to, seconds);
        }
    }
    /// Tweens a number that is a field of `target`.
    Tween Field(const Tracked& target, float& field, float to, float seconds) const;
    /// `begin` is called when the tween first moves.
    Tween Custom(const Tracked& target, float seconds, std::function<Motion()> begin) const;

    Tween DelayedCall(float seconds, std::function<void()> callback, Clock clock = Clock::Real) const;
    /// An empty timeline, to be filled with Append and Join. It loops by restarting.
    Tween Timeline() const;

private:
    const Tracked& owner;
};
