// Processes that wait, then ease something over a set time: a sprite's alpha, a vector, an
// object's position or scale. The recyclable ones can go back to a MemoryPool.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/Curve.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/MemoryPool.h"
#include "framework/core/Process.h"

namespace Quoril::Core::Runtime {

/// Waits `delay` seconds, then runs `duration` seconds; its end applies the end value and then calls
/// `onCompletedAction`. Each step of the run applies the value of the time reached through TimeUpdated.
class DelayedTimedProcess : public Process, public IPoolable {
public:
    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override { t = 0; }
    void OnTerminate() override;
    void Reset() override { t = 0; }
    virtual void TimeUpdated() = 0;

protected:
    /// Sets the timing of the next run, and forgets the processes attached to the last one.
    void SetTiming(float duration, float delay, Callback onCompletedAction);

    float t = 0;
    float duration = 0;
    float delay = 0;
    bool isDelaying = false;
    Callback onCompletedAction;
};

/// Fades a sprite from its alpha to another, after a delay.
class SpriteFadeProcess : public DelayedTimedProcess {
public:
    void SetInfo(SpriteRenderer& spriteRenderer, float toAlpha, float duration, float delay = 0,
                 Callback onCompletedAction = {});

    void TimeUpdated() override;

private:
    Ref<SpriteRenderer> spriteRenderer;
    float fromAlpha = 1;
    float toAlpha = 1;
    Color curColor{1, 1, 1, 1};
};

/// Eases a vector from one value to another, after a delay, through a curve if it has one.
class Vector3InterpolateProcess : public DelayedTimedProcess {
public:
    void SetInfo(Vec3 from, Vec3 to, float duration, float delay = 0, std::optional<Curve> easeCurve = {},
                 Callback onCompletedAction = {});

    /// Works out the vector of the time reached; subclasses apply it.
    void TimeUpdated() override;

    Vec3 Value() const { return curVector3; }

protected:
    Vec3 fromVector3{};
    Vec3 toVector3{};
    std::optional<Curve> easeCurve;
    Vec3 curVector3{};
};

/// Moves an object, in the world or below its parent.
class TransformInterpolateProcess : public Vector3InterpolateProcess {
public:
    void SetInfo(SceneObject& transform, Vec3 fromPos, Vec3 toPos, float duration, bool isWorldInterpolate,
                 float delay = 0, std::optional<Curve> easeCurve = {}, Callback onCompletedAction = {});
    void TimeUpdated() override;

private:
    Ref<SceneObject> transform;
    bool isWorldInterpolate = false;
};

/// Scales an object; it cancels itself once the object is gone.
class TransformScaleProcess : public Vector3InterpolateProcess {
public:
    void SetInfo(SceneObject& transform, Vec3 fromScale, Vec3 toScale, float duration, float delay = 0,
                 std::optional<Curve> easeCurve = {}, Callback onCompletedAction = {});
    void TimeUpdated() override;

private:
    Ref<SceneObject> transform;
};

/// Moves an object in the world at a steady speed from one point to another.
class TranformInterpolateProcess : public Process {
public:
    void SetInfo(SceneObject& transform, Vec3 startPosition, Vec3 endPosition, float speed);

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override {}

    Vec3 CurrentPosition() const { return currentPosition; }

private:
    Ref<SceneObject> movetransform;
    Vec3 startPos{};
    Vec3 endPos{};
    float speed = 0;
    float timer = 0;
    float journeyLength = 0;
    float distCovered = 0;
    float fracJourney = 0;
    Vec3 currentPosition{};
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::DelayedTimedProcess;
using Quoril::Core::Runtime::SpriteFadeProcess;
using Quoril::Core::Runtime::TranformInterpolateProcess;
using Quoril::Core::Runtime::TransformInterpolateProcess;
using Quoril::Core::Runtime::TransformScaleProcess;
using Quoril::Core::Runtime::Vector3InterpolateProcess;
