/*
 * Runs reusable processes that ease a sprite's alpha, a vector, or an object's position or scale,
 * and one that moves at constant speed. SetInfo prepares a run, Update advances the time, and
 * TimeUpdated turns that time into a value and applies it. The delayed ones apply their end value
 * in OnTerminate, the constant-speed one within Update.
 */
#include "framework/core/VectorProcesses.h"

#include <algorithm>

namespace Quoril::Core::Runtime {

void DelayedTimedProcess::SetTiming(float length, float wait, Callback onCompleted) {
    duration = length;
    delay = wait;
    // Armed only here, as OnBegin and Reset set the time alone; a second run without new timing
    // would skip the delay.
    isDelaying = wait > 0;
    onCompletedAction = std::move(onCompleted);
    // Processes to follow this run must be attached after this call, or they are dropped.
    Attached.clear();
}

void DelayedTimedProcess::Update(float dt) {
    t += dt;
    if (isDelaying) {
        if (t < delay) return;
        // The part of the step beyond the delay is not carried over. With a delay of 0.5 and steps
        // of 0.2, the third step reaches 0.6 and the run begins at 0, showing the start value.
        t = 0;
        isDelaying = false;
    } else if (t >= duration) {
        return Terminate();
    }
    TimeUpdated();
}

void DelayedTimedProcess::OnTerminate() {
    t = duration;
    TimeUpdated();
    if (onCompletedAction) onCompletedAction();
}

void SpriteFadeProcess::SetInfo(SpriteRenderer& renderer, float to, float length, float wait, Callback onCompleted) {
    spriteRenderer = &renderer;
    curColor = renderer.color;
    // The start alpha is taken now, not when the delay is over.
    fromAlpha = renderer.color.a;
    toAlpha = to;
    SetTiming(length, wait, std::move(onCompleted));
}

void SpriteFadeProcess::TimeUpdated() {
    if (!spriteRenderer) return Cancel();
    const float portion = duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 1;
    curColor.a = fromAlpha + (toAlpha - fromAlpha) * portion;
    // Writes the whole colour stored by SetInfo, so a tint changed during the fade is overwritten.
    spriteRenderer->color = curColor;
}

void Vector3InterpolateProcess::SetInfo(Vec3 from, Vec3 to, float length, float wait, std::optional<Curve> curve,
                                        Callback onCompleted) {
    fromVector3 = from;
    toVector3 = to;
    easeCurve = std::move(curve);
    SetTiming(length, wait, std::move(onCompleted));
}

void Vector3InterpolateProcess::TimeUpdated() {
    float portion = duration > 0 ? t / duration : 1;
    // The curve's result is not clamped: 1.2 would carry the vector a fifth of the way past its
    // target.
    if (easeCurve) portion = easeCurve->Evaluate(portion);
    curVector3 = fromVector3 + (toVector3 - fromVector3) * portion;
}

void TransformInterpolateProcess::SetInfo(SceneObject& object, Vec3 fromPos, Vec3 toPos, float length, bool world,
                                          float wait, std::optional<Curve> curve, Callback onCompleted) {
    transform = &object;
    isWorldInterpolate = world;
    Vector3InterpolateProcess::SetInfo(fromPos, toPos, length, wait, std::move(curve), std::move(onCompleted));
}

void TransformInterpolateProcess::TimeUpdated() {
    // The base must run first, because it fills curVector3, which is applied below.
    Vector3InterpolateProcess::TimeUpdated();
    if (!transform) return Cancel();
    if (isWorldInterpolate) {
        transform->SetPosition(curVector3);
    } else {
        transform->SetLocalPosition(curVector3);
    }
}

void TransformScaleProcess::SetInfo(SceneObject& object, Vec3 fromScale, Vec3 toScale, float length, float wait,
                                    std::optional<Curve> curve, Callback onCompleted) {
    transform = &object;
    Vector3InterpolateProcess::SetInfo(fromScale, toScale, length, wait, std::move(curve), std::move(onCompleted));
}

void TransformScaleProcess::TimeUpdated() {
    Vector3InterpolateProcess::TimeUpdated();
    if (!transform) return Cancel();
    transform->SetLocalScale(curVector3);
}

void TranformInterpolateProcess::SetInfo(SceneObject& object, Vec3 startPosition, Vec3 endPosition, float pace) {
    movetransform = &object;
    startPos = startPosition;
    endPos = endPosition;
    journeyLength = glm::length(endPosition - startPosition);
    speed = pace;
    timer = 0;
}

void TranformInterpolateProcess::Update(float dt) {
    if (!movetransform) return Cancel();
    timer += dt;
    distCovered = timer * speed;
    // A journey of no length counts as complete, which avoids dividing by zero and ends on the
    // first step.
    fracJourney = journeyLength > 0 ? distCovered / journeyLength : 1;
    // Over 10 units at speed 4, 3 seconds give a fraction of 1.2; clamping places the object
    // exactly on the end before the process terminates.
    currentPosition = startPos + (endPos - startPos) * std::clamp(fracJourney, 0.0f, 1.0f);
    movetransform->SetPosition(currentPosition);
    if (fracJourney >= 1) Terminate();
}

} // namespace Quoril::Core::Runtime
