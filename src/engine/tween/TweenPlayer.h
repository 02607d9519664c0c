// Owns and advances every tween. Only the engine includes this.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenMaker.h"

struct TweenState {
    struct Step {
        float startsAt;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const;
    /// Its whole time: the delay and every loop.
    float Span() const;
    /// Brings it to `seconds` after its start.
    void Seek(double seconds);

    Ref<const Tracked> owner;
    TrackedId target;
    TrackedId id;

    /// Reads the start value and gives the motion from there.
    std::function<TweenMaker::Motion()> begin;
    TweenMaker::Motion motion;
    std::vector<Step> steps;
    float lastStepAt = 0;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;
    int loops = 1;
    int loop = 0;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    bool speedBased = false;
    bool begun = false;
    bool paused = false;
    bool ended = false;
    bool inTimeline = false;

private:
    void Begin();
    void Show(float share);
    void RewindSteps();
};

class TweenPlayer {
public:
    std::shared_ptr<TweenState> Add() { return tweens.emplace_back(std::make_shared<TweenState>()); }
    void Advance(bool deviceClockOnly);
    void Clear() { tweens.clear(); }
    const std::vector<std::shared_ptr<TweenState>>& All() const { return tweens; }

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};
