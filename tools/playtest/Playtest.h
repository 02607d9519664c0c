// The real game without a window, on a virtual clock. The same settings and commands give the same run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/App.h"
#include "engine/base/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "playtest/FallWatch.h"
#include "playtest/Hands.h"
#include "playtest/Recorder.h"

struct PlaytestSettings {
    /// With none, nothing is kept.
    std::string dataDir{};
    std::uint64_t seed = 1;
    ScreenSize size{};
    /// The date at which the run starts, in seconds since 1970: noon on 1 January 2025.
    double unixTime = 1735732800;
    /// Where to keep what the game plays, as a WAV file; with none, the game is silent.
    std::string recording{};
    /// Registers the scenes and loads the first.
    std::function<void()> start = StartGame;
};

/// Owns the engine. Ending without Quit is to the game like being killed between two frames.
class Playtest {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kFrame = 1.0f / kFrameRate;

    struct Answer {
        bool ok = false;
        /// One line of JSON.
        std::string text;
    };

    /// Starts the game and runs its first frame. Throws FatalError where the game would refuse to start.
    explicit Playtest(const PlaytestSettings& settings);

    /// Runs one line of a script.
    Answer Run(std::string_view line);
    /// Tells the game that it is closing.
    void Quit() { engine.Quit(); }
    /// Whether every command succeeded and no fault was counted.
    bool Passed() const;

    // What commands and pilots are made of.
    void Frame();
    void Wait(float seconds);
    /// Runs until the condition holds; false if it still does not after `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);
    ::Hands& Hands() { return hands; }
    /// Runs after every frame from now on, pilots' frames too, so that a test can watch the whole run.
    void EachFrame(std::function<void()> watch) { watcher = std::move(watch); }
    /// For the script's own choices, which must not disturb the game's draws.
    RandomGenerator& Dice() { return dice; }

private:
    Engine engine;
    ::Hands hands{*this};
    FallWatch fallWatch;
    RandomGenerator dice;
    bool anyFailed = false;
    std::unique_ptr<Recorder> recorder;
    std::function<void()> watcher;
};
