/*
 * Keeps three running clocks and a debt of physics time. Advance moves the clocks once a frame and
 * adds the scaled time to the debt, which EnterPhysicsStep then pays off in fixed steps.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <array>

#include "engine/base/Local.h"

namespace {
struct Clocks {
    std::array<float, 3> delta{};
    std::array<double, 3> now{};
    double startedAt = 0;
    double owedToPhysics = 0;
    std::int64_t frames = 0;
    float scale = 1;
    bool inPhysicsStep = false;
};
} // namespace

float Time::Delta(Clock clock) {
    const Clocks& clocks = Local<Clocks>();
    return clock == Clock::Game && clocks.inPhysicsStep ? kPhysicsStep : clocks.delta[std::size_t(clock)];
}

double Time::Now(Clock clock) { return Local<Clocks>().now[std::size_t(clock)]; }
double Time::UnixNow() { return Local<Clocks>().startedAt + Now(Clock::Device); }
std::int64_t Time::FrameCount() { return Local<Clocks>().frames; }
float Time::Scale() { return Local<Clocks>().scale; }
void Time::SetScale(float scale) { Local<Clocks>().scale = std::max(scale, 0.0f); }
bool Time::InPhysicsStep() { return Local<Clocks>().inPhysicsStep; }
float Time::StepFraction() { return std::clamp(float(Local<Clocks>().owedToPhysics / kPhysicsStep), 0.0f, 1.0f); }

void Time::Begin(double unixSeconds) { Local<Clocks>().startedAt = unixSeconds; }

void Time::Advance(float seconds, bool suspended) {
    Clocks& clocks = Local<Clocks>();
    const float real = suspended ? 0 : std::min(seconds, kLongestFrame);
    // The order matches the Clock enum, whose values index these arrays. Only the last entry
    // escapes the cap and suspension.
    clocks.delta = {real * clocks.scale, real, seconds};
    for (std::size_t i = 0; i < clocks.now.size(); ++i) clocks.now[i] += clocks.delta[i];
    // At scale 1, a frame of 0.05 s allows two steps of 0.02 and leaves about 0.01, so
    // StepFraction gives about 0.5.
    clocks.owedToPhysics += real * clocks.scale;
    ++clocks.frames;
}

// The call that returns false also clears the flag; until then Delta keeps giving the step's
// length for game time.
bool Time::EnterPhysicsStep() {
    Clocks& clocks = Local<Clocks>();
    clocks.inPhysicsStep = clocks.owedToPhysics >= kPhysicsStep;
    if (clocks.inPhysicsStep) clocks.owedToPhysics -= kPhysicsStep;
    return clocks.inPhysicsStep;
}
