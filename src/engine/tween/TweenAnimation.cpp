/*
 * Plays one laid-out change of its object as a tween from 0 to 1, whose value blends between a
 * start read in Play and the end. `played` tells a first start from a resume, and stays set after
 * the tween has run out, so Rewind must clear it before another run.
 */
#include "engine/tween/TweenAnimation.h"

void TweenAnimation::OnStart() {
    if (settings.autoPlay) Play();
}

Vec3 TweenAnimation::Read() const {
    if (settings.kind == Kind::Move) return Object().LocalPosition();
    if (settings.kind == Kind::Scale) return Object().LocalScale();
    const Vec3 angles = Object().LocalEuler();
    return {SignedAngle(angles.x), SignedAngle(angles.y), SignedAngle(angles.z)};
}

void TweenAnimation::Write(Vec3 value) {
    switch (settings.kind) {
    case Kind::Move: Object().SetLocalPosition(value); break;
    case Kind::Rotate: Object().SetLocalEuler(value); break;
    case Kind::Scale: Object().SetLocalScale(value); break;
    }
}

void TweenAnimation::Play() {
    if (std::exchange(played, true)) return tween.Play();
    start = Read();
    const Vec3 end = settings.relative ? start + settings.to : settings.to;
    // A Value tween has no target, so SetId below ties it to the object, both for Kill and for its
    // lifetime.
    tween = Tweens().Value(0, 1, settings.seconds, [this, end](float t) { Write(LerpUnclamped(start, end, t)); });
    tween.SetEase(settings.ease).SetDelay(settings.delay).SetLoops(settings.loops, settings.loopType).SetId(Object());
}

void TweenAnimation::Rewind() {
    tween.Kill();
    // Without a Play since the last rewind, `start` holds nothing worth restoring.
    if (std::exchange(played, false)) Write(start);
}

void TweenAnimation::Restart() {
    Rewind();
    Play();
}
