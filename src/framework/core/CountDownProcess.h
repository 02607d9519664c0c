// Count-downs of whole seconds, reporting each number as it is reached.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/Process.h"

namespace Quoril::Core::Runtime {

/// Counts from `startNumber` down to `endNumber`, one a second. A pause is measured on the device's
/// clock and taken off the count when it ends, so time spent away still counts.
class CountDownProcess : public Process {
public:
    using NumberCallback = std::function<void(int)>;

    CountDownProcess(int startNumber, int endNumber) { SetInfo(startNumber, endNumber); }
    void SetInfo(int start, int end) {
        startNumber = start;
        endNumber = end;
    }

    void Update(float dt) override;
    void Pause(bool isPause) override;
    /// Reports the start number.
    void OnBegin() override;
    void OnTerminate() override { Current = endNumber; }
    /// Reports the current number.
    virtual void TimedUpdate();

    int Current = 0;
    /// Hears every number, the first and the last included.
    std::vector<NumberCallback> TimeUpdateCallback;

protected:
    int startNumber = 0;
    int endNumber = 0;
    float timer = 0;
    float pausedDuration = 0;
    /// Whole seconds since the epoch, which a float cannot hold to the second.
    std::int64_t startPauseTime = 0;
    bool isPaused = false;
};

/// The same count, which only stands still while paused on a device that suspends the game.
class CountDownProcessPause : public CountDownProcess {
public:
    using CountDownProcess::CountDownProcess;

    void Update(float dt) override;
    void Pause(bool pause) override { isPause = pause; }

    bool isPause = false;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::CountDownProcess;
using Quoril::Core::Runtime::CountDownProcessPause;
