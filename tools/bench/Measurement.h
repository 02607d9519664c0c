#pragma once

#include <string>

#include "bench/BenchEntry.h"

/// What one entry cost. Times are milliseconds.
struct Measurement {
    /// The median of a whole frame, until its drawing has finished.
    double frame = 0;
    /// The median and the 99th percentile of a frame without drawing.
    double sim = 0;
    double simP99 = 0;
    /// The most in one frame.
    double drawCalls = 0;
    /// The longest frame that loaded a scene, without drawing.
    double load = 0;
    /// From the launch of the process until the first frame is drawn.
    double firstFrame = 0;
    double peakMegabytes = 0;
};

/// A clock that every process of the machine shares.
double NowMilliseconds();

/// Measures in this process, which was launched at that time and should have done nothing else. If `shot`
/// is not empty, the last frame is saved there. Throws if the entry cannot be played, or counts a fault.
Measurement Measure(const BenchEntry& entry, double launchedAt, const std::string& shot);
