// Processes that run for a set time, or until a value reaches its end: interpolations of a number,
// fades of an interface graphic and moves of an object along x.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/core/Process.h"

namespace Quoril::Core::Runtime {

/// Runs for `duration` seconds; its end applies the end value.
class TimedProcess : public Process {
public:
    explicit TimedProcess(float duration) : duration(duration) {}

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override;
    /// Applies the value of the time reached.
    virtual void TimeUpdated() {}

    /// 0..1 of the way.
    float TimePortion() const { return duration > 0 ? t / duration : 1; }

protected:
    float t = 0;
    float duration;
};

/// A number that moves evenly from a start to an end value.
class InterpolateProcess : public TimedProcess {
public:
    InterpolateProcess(float duration, float startValue, float endValue)
        : TimedProcess(duration), startValue(startValue), difference(endValue - startValue) {}

    float CurrentValue() const { return startValue + difference * TimePortion(); }

protected:
    float startValue;
    float difference;
};

/// Fades a graphic's alpha. A fade given no start begins at `kDefaultStart`, and one given no end stops at
/// the other end of 0..1; `fromCurrentAlpha` starts where the graphic is.
template <int kDefaultStart> class GraphicFadeProcess : public InterpolateProcess {
public:
    GraphicFadeProcess(float duration, Graphic& graphic, bool fromCurrentAlpha = false)
        : GraphicFadeProcess(duration, graphic, float(1 - kDefaultStart), fromCurrentAlpha) {}
    GraphicFadeProcess(float duration, Graphic& graphic, float endAlpha, bool fromCurrentAlpha = false)
        : GraphicFadeProcess(duration, graphic, fromCurrentAlpha ? graphic.color.a : float(kDefaultStart), endAlpha) {}
    GraphicFadeProcess(float duration, Graphic& graphic, float startAlpha, float endAlpha)
        : InterpolateProcess(duration, startAlpha, endAlpha), graphic(&graphic) {}

    void TimeUpdated() override {
        if (graphic) graphic->color.a = CurrentValue();
    }

private:
    Ref<Graphic> graphic;
};

/// Fades a graphic's alpha, by default from 1 to 0.
class FadeInProcess : public GraphicFadeProcess<1> {
public:
    using GraphicFadeProcess::GraphicFadeProcess;
};

/// Fades a graphic's alpha, by default from 0 to 1.
class FadeOutProcess : public GraphicFadeProcess<0> {
public:
    using GraphicFadeProcess::GraphicFadeProcess;
};

/// Moves a number at `speed` a second until it lies within `epsilon` of `end`, or would pass it.
/// The caller gives `speed` its sign.
class LinearInterpolateProcess : public Process {
public:
    using ValueCallback = std::function<void(float)>;

    LinearInterpolateProcess(float start, float end, float speed, float epsilon)
        : start(start), end(end), Current(start), speed(speed), epsilon(epsilon) {}

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override;
    /// Reports the current value.
    virtual void TimedUpdate();

    float start;
    float end;
    float Current;
    float speed;
    float epsilon;
    std::vector<ValueCallback> TimeUpdateCallback;
};

/// Moves an object's x in the world, keeping the y and z it had when the process was made.
class TransformMoveXProcess : public LinearInterpolateProcess {
public:
    static constexpr float kEpsilon = 0.2f;

    TransformMoveXProcess(SceneObject& transform, float start, float end, float speed);
    /// Starts again from the object's x.
    void Reset();
    /// Starts again from `start` toward `end`, turning the speed that way.
    void SetInfo(float start, float end);
    void TimedUpdate() override;

private:
    Ref<SceneObject> transform;
    Vec3 curPos;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::FadeInProcess;
using Quoril::Core::Runtime::FadeOutProcess;
using Quoril::Core::Runtime::InterpolateProcess;
using Quoril::Core::Runtime::LinearInterpolateProcess;
using Quoril::Core::Runtime::TimedProcess;
using Quoril::Core::Runtime::TransformMoveXProcess;
