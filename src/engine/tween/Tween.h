#pragma once

#include <functional>
#include <memory>

#include "engine/base/Curve.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/tween/Ease.h"

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a running tween, made by a TweenMaker. It tests false once the tween has completed or
/// was killed, or its owner or target is gone; such a handle, like an empty one, ignores every call.
///
/// A tween reads its start value when it first moves, after its delay. Unless told otherwise it eases
/// out-quad and counts game time.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}
    explicit operator bool() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetClock(Clock clock);
    /// Reads the duration as units, or degrees, a second.
    Tween& SetSpeedBased();
    /// Names the tween for Kill, beside its target; it also ends with `id`.
    Tween& SetId(const Tracked& id);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // A timeline (TweenMaker::Timeline) takes over the tweens it is given and plays them on its clock.
    /// Plays `step` after everything so far.
    Tween& Append(Tween step);
    /// Plays `step` along with the one appended last.
    Tween& Join(Tween step);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    void Pause();
    void Play();
    bool IsPlaying() const;
    /// Ends it where it is, without OnComplete.
    void Kill();
    /// Jumps to the end, with OnComplete. An endless tween is killed.
    void Complete();

    /// Kills every tween that moves `targetOrId` or carries it as its id.
    static void Kill(const Tracked& targetOrId);
    /// Kills every tween whose owner passes the test.
    static void KillOwnedBy(const std::function<bool(const Tracked& owner)>& test);
    static int LiveCount();

private:
    template <class Change> Tween& With(Change change);
    Tween& Place(const Tween& step, bool alongside);

    std::weak_ptr<TweenState> state;
};
