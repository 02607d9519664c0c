/*
 * Changes tweens through handles that do not keep them alive. Nearly all calls go through With,
 * which drops the change when the state is gone or has ended. Setters and kills only write fields
 * of the shared TweenState; TweenPlayer acts on them and removes ended tweens when it next
 * advances. Complete is the exception and seeks at once. Timelines are built by Place, which reads
 * a step's length as it is added, so a step's delay, duration and loops must be set before that.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Local.h"
#include "engine/tween/TweenPlayer.h"

Tween::operator bool() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

template <class Change> Tween& Tween::With(Change change) {
    if (const auto tween = state.lock(); tween && tween->IsAlive()) change(*tween);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

// A curve that is not empty wins over the Ease, in whichever order the two are set.
Tween& Tween::SetEase(Curve curve) {
    return With([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween& Tween::SetDelay(float seconds) {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    return With([&](TweenState& tween) {
        // Zero plays once, like 1, because the last lap is computed as loops - 1.
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween& Tween::SetClock(Clock clock) {
    return With([&](TweenState& tween) { tween.clock = clock; });
}

Tween& Tween::SetSpeedBased() {
    return With([](TweenState& tween) { tween.speedBased = true; });
}

Tween& Tween::SetId(const Tracked& id) {
    return With([&](TweenState& tween) { tween.id = id.Identity(); });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

// Append starts a step at the present end, Join at the start of the last one. Appending 2 s,
// joining 3 s and appending 1 s gives starts at 0, 0 and 3 and a duration of 4. Setting inTimeline
// makes the player stop advancing the step and let go of it; from then on the timeline's own
// pointer keeps it alive.
Tween& Tween::Place(const Tween& step, bool alongside) {
    return With([&](TweenState& timeline) {
        const auto added = step.state.lock();
        if (!added) return;
        added->inTimeline = true;
        if (!alongside) timeline.lastStepAt = timeline.duration;
        timeline.steps.push_back({timeline.lastStepAt, added});
        timeline.duration = std::max(timeline.duration, timeline.lastStepAt + added->Span());
    });
}

Tween& Tween::Append(Tween step) { return Place(step, /*alongside=*/false); }
Tween& Tween::Join(Tween step) { return Place(step, /*alongside=*/true); }

Tween& Tween::AppendInterval(float seconds) {
    return With([&](TweenState& timeline) {
        // Moves the start for Join too, so a step joined next begins with the interval, not with
        // the step before it.
        timeline.lastStepAt = timeline.duration;
        timeline.duration += seconds;
    });
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    // The callback becomes a step of no length, whose completion fires when the timeline reaches
    // it.
    return With([&](TweenState& timeline) { Append(TweenMaker(*timeline.owner).DelayedCall(0, std::move(callback))); });
}

void Tween::Pause() {
    With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() {
    With([](TweenState& tween) { tween.paused = false; });
}

bool Tween::IsPlaying() const { return *this && !state.lock()->paused; }

void Tween::Kill() {
    With([](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() {
    With([](TweenState& tween) {
        // A time beyond a finite span makes Seek show the last lap's end and raise OnUpdate and
        // OnComplete.
        if (tween.loops != kForever) tween.Seek(std::numeric_limits<float>::max());
        tween.ended = true;
    });
}

void Tween::Kill(const Tracked& targetOrId) {
    const TrackedId id = targetOrId.Identity();
    const auto kill = [id](auto& self, TweenState& tween) -> void {
        if (tween.target == id || tween.id == id) tween.ended = true;
        // Steps have to be reached through their timeline, since the player drops them from its
        // own list.
        for (const TweenState::Step& step : tween.steps) self(self, *step.tween);
    };
    for (const auto& tween : Local<TweenPlayer>().All()) kill(kill, *tween);
}

void Tween::KillOwnedBy(const std::function<bool(const Tracked& owner)>& test) {
    // The test comes second because it needs an owner that still exists.
    for (const auto& tween : Local<TweenPlayer>().All()) {
        if (tween->IsAlive() && test(*tween->owner)) tween->ended = true;
    }
}

int Tween::LiveCount() {
    // Steps stay in the player's list until its next Advance, so they are left out here.
    return int(std::ranges::count_if(Local<TweenPlayer>().All(),
                                     [](const auto& tween) { return tween->IsAlive() && !tween->inTimeline; }));
}
