#pragma once

#include <algorithm>

/// Puts frames on a steady beat. Frames that keep up all count as equally long, however unevenly the
/// program wakes, and the lengths still add up to the time that has really passed.
class FramePacer {
public:
    struct Turn {
        /// How long to sleep before the frame.
        double wait;
        /// The time that the frame stands for.
        double length;
    };

    explicit FramePacer(double now) : lastStart(now) {}

    /// With a rate of 0 no frame waits.
    Turn Next(double now, int framesPerSecond) {
        const double period = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
        const double due = lastStart + period;
        const double start = now - due > period * kForgivenShare ? now : due;
        const Turn turn{std::max(start - now, 0.0), start - lastStart};
        lastStart = start;
        return turn;
    }

private:
    /// A frame that is later than this share of a period starts a new beat, so a stall is never raced after.
    static constexpr double kForgivenShare = 0.25;

    double lastStart;
};
