#include "framework/core/CountDownProcess.h"

#include <algorithm>
#include <cmath>

#include "framework/kit/TimeUtils.h"

namespace Quoril::Core::Runtime {

namespace {
constexpr float kTick = 1;
} // namespace

void CountDownProcess::OnBegin() {
    timer = pausedDuration = 0;
    startPauseTime = 0;
    isPaused = false;
    Current = startNumber;
    for (const NumberCallback& callback : std::vector(TimeUpdateCallback)) callback(startNumber);
}

void CountDownProcess::Update(float dt) {
    timer += dt;
    if (timer < kTick) return;
    --Current;
    TimedUpdate();
    if (Current > endNumber) {
        timer = 0;
    } else {
        Terminate();
    }
}

void CountDownProcess::TimedUpdate() {
    for (const NumberCallback& callback : std::vector(TimeUpdateCallback)) callback(Current);
}

void CountDownProcess::Pause(bool isPause) {
    const std::int64_t now = TimeUtils::GetCurrentTimeInSecond();
    if (isPause) {
        startPauseTime = now;
        isPaused = true;
        return;
    }
    if (!isPaused) return;
    isPaused = false;
    pausedDuration = float(now - startPauseTime);
    Current = std::max(endNumber, Current - int(std::floor(pausedDuration)));
    if (Current <= endNumber) Terminate();
}

void CountDownProcessPause::Update(float dt) {
#if defined(__APPLE__)
    if (isPause) return;
#endif
    CountDownProcess::Update(dt);
}

} // namespace Quoril::Core::Runtime
