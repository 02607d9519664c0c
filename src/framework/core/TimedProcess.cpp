/*
 * Advances processes by time or by speed. Update moves the value and marks the end; the exact end
 * value is applied in OnTerminate, so the length of the last step does not matter.
 */
#include "framework/core/TimedProcess.h"

#include <cmath>

namespace Quoril::Core::Runtime {

void TimedProcess::Update(float dt) {
    t += dt;
    if (t >= duration) {
        Terminate();
    } else {
        TimeUpdated();
    }
}

void TimedProcess::OnTerminate() {
    t = duration;
    TimeUpdated();
}

void LinearInterpolateProcess::Update(float dt) {
    if (std::abs(Current - end) <= epsilon) return Terminate();
    // From 9 toward 10 at speed 30, a step of 0.05 gives 10.5; the differences 1 and -0.5 have a
    // negative product, so the process ends.
    const float next = Current + speed * dt;
    // A step that jumps over the end finishes there instead of running away from it.
    if ((end - Current) * (end - next) <= 0) return Terminate();
    Current = next;
    TimedUpdate();
}

void LinearInterpolateProcess::OnTerminate() {
    Current = end;
    TimedUpdate();
}

void LinearInterpolateProcess::TimedUpdate() {
    // Walks a copy, so a callback may change the list while it runs.
    for (const ValueCallback& callback : std::vector(TimeUpdateCallback)) callback(Current);
}

TransformMoveXProcess::TransformMoveXProcess(SceneObject& transform, float start, float end, float speed)
    : LinearInterpolateProcess(start, end, speed, kEpsilon), transform(&transform), curPos(transform.Position()) {}

void TransformMoveXProcess::Reset() {
    if (!transform) return;
    start = Current = transform->Position().x;
}

void TransformMoveXProcess::SetInfo(float from, float to) {
    Reset();
    start = Current = from;
    end = to;
    // Only the sign follows the direction; the size of the speed stays.
    speed = from > to ? -std::abs(speed) : std::abs(speed);
}

void TransformMoveXProcess::TimedUpdate() {
    LinearInterpolateProcess::TimedUpdate();
    if (!transform) return Cancel();
    curPos.x = Current;
    transform->SetPosition(curPos);
}

} // namespace Quoril::Core::Runtime
