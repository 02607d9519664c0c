/*
 * Builds the state behind each kind of tween and registers it with the TweenPlayer, which moves it
 * from its next Advance on. Most makers go through Custom, handing it a function that reads the
 * start value late and returns a Motion. Between and Turn make nearly all of those motions,
 * pairing a setter with the distance that a speed-based tween divides by its speed. Targets are
 * captured by reference, which holds because a tween whose target is gone is no longer alive and
 * is not applied.
 */
#include "engine/tween/TweenMaker.h"

#include "engine/base/Local.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPlayer.h"

namespace {

using Motion = TweenMaker::Motion;

// Both ends are copied into the motion, so later changes to the object do not shift the path. The
// blend is unclamped because overshooting eases and incremental loops pass shares outside 0 to 1.
template <class T, class Set> Motion Between(T from, T to, Set set) {
    return {[=](float t) { set(LerpUnclamped(from, to, t)); }, glm::distance(from, to)};
}

/// Turns about one axis, so that an ease that overshoots and an incremental loop go on turning.
template <class Set> Motion Turn(Quat from, Quat to, Set set) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation. A turn of 270 degrees has a negative w;
    // flipping its axis describes it as 90 degrees the other way, the shorter turn.
    const Vec3 axis = Vec3{turn.x, turn.y, turn.z} * (turn.w < 0 ? -1.0f : 1.0f);
    const float degrees = AngleBetween(from, to);
    // With a turn of 90 degrees, a share of 1.1 goes on to 99 about the same axis.
    return {[=](float t) { set(from * AngleAxis(degrees * t, axis)); }, degrees};
}

template <class Set> Motion Turn(Quat from, Vec3 degrees, RotateMode mode, Set set) {
    if (mode == RotateMode::Shortest) return Turn(from, Euler(degrees), set);
    // Blends the three angles as plain numbers, so 0 to 720 makes two whole turns, which a
    // quaternion could not tell from none. The distance is then the length of the difference
    // between the two sets of angles.
    return Between(ToEuler(from), degrees, [set](Vec3 angles) { set(Euler(angles)); });
}

Vec3 WithY(Vec3 position, float y) { return {position.x, y, position.z}; }

// Negative times count as zero, and such a tween finishes at its first Advance past the delay.
std::shared_ptr<TweenState> NewTween(const Tracked& owner, float seconds) {
    std::shared_ptr<TweenState> tween = Local<TweenPlayer>().Add();
    tween->owner = owner;
    tween->duration = std::max(seconds, 0.0f);
    return tween;
}

} // namespace

// Deferring `begin` matters in a timeline: a step starts from wherever the steps before it have
// left the target.
Tween TweenMaker::Custom(const Tracked& target, float seconds, std::function<Motion()> begin) const {
    const auto tween = NewTween(owner, seconds);
    tween->target = target.Identity();
    tween->begin = std::move(begin);
    return Tween(tween);
}

Tween TweenMaker::Value(float from, float to, float seconds, std::function<void(float)> apply) const {
    const auto tween = NewTween(owner, seconds);
    // The start is given, so the motion is set at once and needs no `begin`. With no target, the
    // tween lives as long as its owner unless it gets an id.
    tween->motion = Between(from, to, std::move(apply));
    return Tween(tween);
}

// Keeps the address of `field`, so the field must live inside `target`: the target's end is what
// stops the writes.
Tween TweenMaker::Field(const Tracked& target, float& field, float to, float seconds) const {
    return Custom(target, seconds, [&field, to] { return Between(field, to, [&field](float now) { field = now; }); });
}

Tween TweenMaker::Move(SceneObject& target, Vec3 to, float seconds) const {
    return Custom(target, seconds, [&target, to] {
        return Between(target.Position(), to, [&target](Vec3 now) { target.SetPosition(now); });
    });
}

Tween TweenMaker::LocalMove(SceneObject& target, Vec3 to, float seconds) const {
    return Custom(target, seconds, [&target, to] {
        return Between(target.LocalPosition(), to, [&target](Vec3 now) { target.SetLocalPosition(now); });
    });
}

Tween TweenMaker::MoveY(SceneObject& target, float to, float seconds) const {
    return Custom(target, seconds, [&target, to] {
        // The setter reads the position afresh each time, so x and z may be changed by something
        // else meanwhile.
        return Between(target.Position().y, to,
                       [&target](float y) { target.SetPosition(WithY(target.Position(), y)); });
    });
}

Tween TweenMaker::LocalMoveY(SceneObject& target, float to, float seconds) const {
    return Custom(target, seconds, [&target, to] {
        const auto set = [&target](float y) { target.SetLocalPosition(WithY(target.LocalPosition(), y)); };
        return Between(target.LocalPosition().y, to, set);
    });
}

Tween TweenMaker::Jump(SceneObject& target, Vec3 to, float height, int jumps, float seconds) const {
    return Custom(target, seconds, [=, &target] {
        const Vec3 from = target.Position();
        const auto apply = [=, &target](float t) {
            const float arc = glm::fract(t * float(jumps));
            // The parabola is 0 at both ends of an arc and `height` in its middle. With height 2
            // and 2 jumps, t = 0.25 gives arc 0.5 and a rise of 4 * 2 * 0.5 * 0.5 = 2. At t = 1
            // the fraction is 0, so it lands on `to`.
            target.SetPosition(LerpUnclamped(from, to, t) + kUp * (4 * height * arc * (1 - arc)));
        };
        // The distance is that of the straight way, without the arcs.
        return Motion{apply, Distance(from, to)};
    });
}

Tween TweenMaker::Rotate(SceneObject& target, Quat to, float seconds) const {
    return Custom(target, seconds, [&target, to] {
        return Turn(target.Rotation(), to, [&target](Quat now) { target.SetRotation(now); });
    });
}

Tween TweenMaker::Rotate(SceneObject& target, Vec3 degrees, float seconds, RotateMode mode) const {
    return Custom(target, seconds, [=, &target] {
        return Turn(target.Rotation(), degrees, mode, [&target](Quat now) { target.SetRotation(now); });
    });
}

Tween TweenMaker::LocalRotate(SceneObject& target, Vec3 degrees, float seconds, RotateMode mode) const {
    return Custom(target, seconds, [=, &target] {
        return Turn(target.LocalRotation(), degrees, mode, [&target](Quat now) { target.SetLocalRotation(now); });
    });
}

Tween TweenMaker::Scale(SceneObject& target, Vec3 to, float seconds) const {
    return Custom(target, seconds, [&target, to] {
        return Between(target.LocalScale(), to, [&target](Vec3 now) { target.SetLocalScale(now); });
    });
}

// There is no motion: the duration is the wait, and completing it makes the call.
Tween TweenMaker::DelayedCall(float seconds, std::function<void()> callback, Clock clock) const {
    return Tween(NewTween(owner, seconds)).SetClock(clock).OnComplete(std::move(callback));
}

// Its duration grows as steps are added. Fill it before the player next advances, since an empty
// timeline without a delay completes right then.
Tween TweenMaker::Timeline() const { return Tween(NewTween(owner, 0)); }
