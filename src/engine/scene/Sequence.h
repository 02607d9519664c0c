// A timed flow as one straight function: a coroutine that returns Sequence, started with
// Component::StartSequence. Take its parameters by value, never make it a capturing lambda, and keep
// what it needs across a wait in a Ref. It can co_await:
//
//   Wait{0.5f}, Wait{0.5f, Clock::Real}      NextFrame, EndOfFrame, NextPhysicsStep
//   Until([&] { return done; })              another Sequence, a SequenceHandle, a Tween
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/Time.h"

class Tween;
struct SequenceRun;

/// A wait. It always lasts until a later frame, unless it is for a later moment of this one.
struct Wait {
    enum class Moment : std::uint8_t { AfterUpdate, AfterPhysicsStep, AfterDrawing };

    float seconds = 0;
    Clock clock = Clock::Game;
    Moment moment = Moment::AfterUpdate;
};

inline constexpr Wait NextFrame{};
inline constexpr Wait EndOfFrame{.moment = Wait::Moment::AfterDrawing};
inline constexpr Wait NextPhysicsStep{.moment = Wait::Moment::AfterPhysicsStep};

/// Waits for a condition, tested at once and then once a frame.
template <class Condition> struct Until {
    // g++ 12 destroys the captures of a lambda inside a co_await twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: [&]");
    explicit Until(Condition condition) : condition(condition) {}
    Condition condition;
};

/// A started sequence. It tests false once that has ended; an empty handle is safe to use.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run(std::move(run)) {}

    explicit operator bool() const;
    /// A sequence that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<SequenceRun> run;
};

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Sequence() {
        if (frame) frame.destroy();
    }

    /// How many are running.
    static int LiveCount();

private:
    friend class SequenceRunner;
    explicit Sequence(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Sequence::promise_type {
    struct Pause {
        bool alreadyOver = false;
        bool await_ready() const noexcept { return alreadyOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct EnterInner {
        Frame inner;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame outer) const noexcept;
        void await_resume() const;
    };
    struct ReturnToOuter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    promise_type() = default;
    /// A member function's sequence also ends with its `this`, whoever started it.
    template <class First, class... Rest> promise_type(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Tracked*>)
            subject = first.Identity();
    }

    Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToOuter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(Wait wait);
    Pause await_transform(const SequenceHandle& other);
    Pause await_transform(const Tween& tween);
    template <class Condition> Pause await_transform(Until<Condition> until) { return PauseUntil(until.condition); }
    EnterInner await_transform(Sequence&& inner) { return {inner.frame}; }

    Pause PauseUntil(std::function<bool()> condition);

    SequenceRun* run = nullptr;
    Frame outer;
    TrackedId subject;
    std::exception_ptr error;
};
