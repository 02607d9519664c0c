/*
 * Advances the tweens that stand alone, and through them the steps of timelines. Advance adds up
 * each tween's own time and calls Seek, which works out the lap and the share of it; Show then
 * applies the motion and seeks the steps. Steps have no running time of their own: their timeline
 * tells them where to be. Ended tweens are only flagged during the pass and removed after it.
 */
#include "engine/tween/TweenPlayer.h"

#include <limits>
#include <utility>

#include "engine/base/Faults.h"

namespace {
// Sixty frames of 1/60 s must count as a second, whichever way they round.
constexpr double kTimeTolerance = 1e-4;

bool IsGone(TrackedId id) { return id != TrackedId{} && !id.IsAlive(); }
} // namespace

bool TweenState::IsAlive() const { return !ended && owner && !IsGone(target) && !IsGone(id); }

float TweenState::Span() const {
    return loops == Tween::kForever ? std::numeric_limits<float>::infinity() : delay + duration * float(loops);
}

void TweenState::Begin() {
    begun = true;
    if (begin) motion = begin();
    // The duration held a speed until now: a distance of 10 at 2 a second becomes 5 seconds.
    if (speedBased) duration = duration > 0 ? motion.distance / duration : 0;
}

// `begun` stays set, so later laps reuse the first lap's start values and a speed is not converted
// twice.
void TweenState::RewindSteps() {
    for (const Step& step : steps) {
        step.tween->ended = false;
        step.tween->loop = 0;
        step.tween->RewindSteps();
    }
}

void TweenState::Show(float share) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float t = backwards ? 1 - share : share;
    const float lapsDone = loopType == LoopType::Incremental ? float(loop) : 0;
    // Incremental laps add whole ways: halfway through the third lap, the share is 2.5.
    if (motion.apply) motion.apply(lapsDone + (curve.IsEmpty() ? Eased(ease, t) : curve.Evaluate(t)));
    for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
        // Copied because a callback may add steps and so move the vector's contents.
        const Step step = steps[i];
        if (step.tween->IsAlive()) step.tween->Seek(share * duration - step.startsAt);
    }
}

void TweenState::Seek(double seconds) {
    // A step whose turn has not come gets a negative time and stops here, before its start value
    // is read.
    if (seconds + kTimeTolerance < delay) return;
    if (!begun) Begin();
    // Must follow Begin, which may change the duration that Span uses.
    const bool finished = seconds + kTimeTolerance >= Span();
    // With delay 1, duration 2 and 3 loops, 5.5 seconds make 2.25 laps: loop 2, share 0.25. At the
    // end the last lap is held at share 1 instead of starting a fourth.
    const double laps = duration > 0 ? std::max(seconds - delay, 0.0) / duration : 0;
    const int currentLoop = finished ? loops - 1 : int(laps);
    if (currentLoop != loop && !steps.empty()) {
        // Plays the old lap out first, so that steps near its end still finish and make their
        // calls.
        Show(1);
        RewindSteps();
    }
    loop = currentLoop;
    Show(finished ? 1 : float(laps - loop));
    if (onUpdate && IsAlive()) onUpdate();
    if (!finished || !IsAlive()) return;
    // Set before the callback, in which the handle thus already tests false.
    ended = true;
    if (onComplete) onComplete();
}

void TweenPlayer::Advance(bool deviceClockOnly) {
    // Callbacks may add tweens. Indexing survives the vector's growth, and the fixed count leaves
    // new ones for the next pass.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.inTimeline || tween.paused || !tween.IsAlive()) continue;
        if (deviceClockOnly && tween.clock != Clock::Device) continue;
        tween.elapsed += Time::Delta(tween.clock);
        bool completedStep = false;
        Guard(*tween.owner, [&] {
            tween.Seek(tween.elapsed);
            completedStep = true;
        });
        // A tween whose Seek did not return normally is ended, so it does not fail again each
        // frame.
        if (!completedStep) tween.ended = true;
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->inTimeline || !tween->IsAlive(); });
}
