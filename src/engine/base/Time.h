#pragma once

#include <cstdint>

/// The three clocks that a wait or a tween can count.
enum class Clock : std::uint8_t {
    Game,   ///< Follows the time scale.
    Real,   ///< Ignores the time scale, but stands still while the engine is suspended.
    Device, ///< Never stops.
};

/// The engine's time, in seconds. It moves only from one frame to the next.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame counts as this long, so that a stall does not fling bodies.
    static constexpr float kLongestFrame = 0.1f;

    /// The length of this frame; inside a physics step, game time gives the step's length.
    static float Delta(Clock clock = Clock::Game);
    /// Time since the engine started.
    static double Now(Clock clock = Clock::Game);
    /// Seconds since 1970 (UTC). Setting the device's clock while the game runs does not move it.
    static double UnixNow();
    static std::int64_t FrameCount();

    static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);

    static bool InPhysicsStep();
    /// How far this frame lies between the last physics step and the next, 0..1.
    static float StepFraction();

private:
    friend class Engine;
    static void Begin(double unixSeconds);
    static void Advance(float seconds, bool suspended);
    /// Takes one physics step out of the time that is owed, if there is enough.
    static bool EnterPhysicsStep();
};
