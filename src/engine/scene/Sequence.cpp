/*
 * Runs coroutines on behalf of components. Start takes a sequence to its first pause at once; a
 * wait stores in the shared run what it waits for, and Resume later continues the runs that are
 * due. `current` is the innermost nested frame, the one to resume, and goes back to the outer
 * frame when the inner one ends. Stop merely sets a flag that makes IsRunning false; Resume sweeps
 * such runs out at its end.
 */
#include "engine/scene/Sequence.h"

#include "engine/base/Faults.h"
#include "engine/base/Local.h"
#include "engine/base/Log.h"
#include "engine/scene/SequenceRunner.h"

namespace {
// Sixty frames of 1/60 s must count as a second, whichever way they round.
constexpr double kTimeTolerance = 1e-4;
} // namespace

using Promise = Sequence::promise_type;

SequenceHandle::operator bool() const {
    const auto started = run.lock();
    return started && SequenceRunner::IsRunning(*started);
}

void SequenceHandle::Stop() {
    if (const auto started = run.lock()) started->stopped = true;
}

int Sequence::LiveCount() { return Local<SequenceRunner>().LiveCount(); }

std::coroutine_handle<> Promise::EnterInner::await_suspend(Frame outerFrame) const noexcept {
    inner.promise().outer = outerFrame;
    inner.promise().run = outerFrame.promise().run;
    inner.promise().run->current = inner;
    return inner;
}

// An inner sequence's exception surfaces at the outer co_await, where it can be caught.
void Promise::EnterInner::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Promise::ReturnToOuter::await_suspend(Frame finished) const noexcept {
    const Frame outerFrame = finished.promise().outer;
    // The outermost frame has nothing to go back to, so control returns to the call of resume in
    // Step.
    if (!outerFrame) return std::noop_coroutine();
    finished.promise().run->current = outerFrame;
    return outerFrame;
}

Promise::Pause Promise::await_transform(Wait wait) {
    run->wait = wait;
    run->wakeAt = Time::Now(wait.clock) + wait.seconds - kTimeTolerance;
    run->pausedInFrame = Time::FrameCount();
    // A condition left from an earlier pause would hold up this wait as well. PauseUntil therefore
    // sets its own after calling this.
    run->condition = nullptr;
    return {};
}

Promise::Pause Promise::PauseUntil(std::function<bool()> condition) {
    if (condition()) return {.alreadyOver = true};
    await_transform(NextFrame);
    run->condition = std::move(condition);
    return {};
}

Promise::Pause Promise::await_transform(const SequenceHandle& other) {
    return PauseUntil([other] { return !other; });
}

Promise::Pause Promise::await_transform(const Tween& tween) {
    return PauseUntil([tween] { return !tween; });
}

bool SequenceRunner::IsRunning(const SequenceRun& run) {
    // The epoch was copied at the start, so a change of the owner's number ends the runs begun
    // before it without visiting them.
    if (run.stopped || !run.owner || run.owner->sequenceEpoch != run.ownerEpoch) return false;
    for (Sequence::Frame frame = run.current; frame; frame = frame.promise().outer) {
        const TrackedId subject = frame.promise().subject;
        if (subject != TrackedId{} && !subject.IsAlive()) return false;
    }
    return true;
}

SequenceHandle SequenceRunner::Start(Component& owner, Sequence sequence) {
    if (!owner.Object().IsActive()) {
        Log::Error("A sequence cannot start on {}: the object is inactive.", owner.Object().Name());
        return {};
    }
    const Sequence::Frame frame = sequence.frame;
    const auto run = std::make_shared<SequenceRun>(SequenceRun{std::move(sequence), frame, owner, owner.sequenceEpoch});
    // The waits write through this pointer, so it must be set before the first Step.
    frame.promise().run = run.get();
    runs.push_back(run);
    Guard(owner, [&] { Step(*run); });
    return SequenceHandle(run);
}

void SequenceRunner::Step(SequenceRun& run) {
    run.current.resume();
    const Sequence::Frame outermost = run.sequence.frame;
    if (!outermost.done()) return;
    run.stopped = true;
    if (outermost.promise().error) std::rethrow_exception(outermost.promise().error);
}

bool SequenceRunner::IsDue(const SequenceRun& run, Wait::Moment moment) {
    if (run.wait.moment != moment || Time::Now(run.wait.clock) < run.wakeAt) return false;
    // An AfterUpdate wait never ends in the frame it began in; waits for other moments can.
    return moment != Wait::Moment::AfterUpdate || run.pausedInFrame != Time::FrameCount();
}

void SequenceRunner::Resume(Wait::Moment moment) {
    // The count is fixed first, so sequences started during this pass wait for a later one.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        SequenceRun& run = *runs[i];
        if (!IsDue(run, moment) || !IsRunning(run)) continue;
        Guard(*run.owner, [&] {
            // A condition that throws ends its sequence.
            run.stopped = true;
            const bool ready = !run.condition || run.condition();
            run.stopped = false;
            if (ready) Step(run);
        });
    }
    // Erasing inside the loop would shift the indices of the runs still to be visited.
    std::erase_if(runs, [](const auto& run) { return !IsRunning(*run); });
}

int SequenceRunner::LiveCount() const {
    return int(std::ranges::count_if(runs, [](const auto& run) { return IsRunning(*run); }));
}
