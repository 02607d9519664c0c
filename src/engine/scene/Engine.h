#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>

#include "engine/base/Ref.h"

struct EngineSettings {
    std::uint64_t seed = 1;
    /// Where progress is kept; with none, nothing is written.
    std::string dataDir{};
    /// The date at which the run starts, in seconds since 1970; the device's unless given.
    std::optional<double> unixTime{};
    /// Whether the debug console may be opened.
    bool debug = false;
};

/// Where the engine's systems take their turn in a frame, in order. Those marked * also run while
/// the engine is suspended.
enum class Phase {
    Input,       ///< * The device's events become this frame's input.
    Interface,   ///< * Pointers and keys reach the controls. Then scenes load and components start.
    Simulate,    ///<   Once for each physics step, after OnPhysicsStep.
    Interpolate, ///<   Bodies are placed between two steps. Then OnUpdate, sequences and tweens.
    Agents,
    Animators, ///<   Then OnLateUpdate.
    Effects,   ///<   Particles, trails and whatever else follows the final poses.
    Services,  ///< * What answers from outside the game.
    Layout,    ///< *
    Draw,      ///< * Then end-of-frame waits and destruction.
    Audio,     ///< *
    Commit,    ///< * What was stored in this frame is written.
};

/// One run of the game. Only one exists at a time; when it ends, every object, sequence, tween and
/// Local value ends with it.
class Engine final : public Tracked {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine() override;
    static Engine& Get();

    const EngineSettings& Settings() const { return settings; }

    /// Runs one frame that stands for `seconds` of the device's time.
    void Frame(float seconds);
    /// Has `step` called in that phase of every frame. A system, reached through Local, adds its own
    /// when it is made.
    void AddStep(Phase phase, std::function<void()> step);

    /// While suspended, as behind a full-screen card, no component is stepped, no sequence resumes, and
    /// only Clock::Device moves.
    void SetSuspended(bool value) { suspended = value; }
    bool IsSuspended() const { return suspended; }

    /// Tells the components of active objects.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    /// Whether the app is in the background.
    bool IsPaused() const { return appPaused; }
    /// Tells them, once, that the game is closing. The loop ends when it sees IsQuitting.
    void Quit();
    bool IsQuitting() const { return quitting; }

private:
    void Run(Phase phase);
    void Simulate();

    EngineSettings settings;
    std::array<std::list<std::function<void()>>, std::size_t(Phase::Commit) + 1> steps;
    bool suspended = false;
    bool appPaused = false;
    bool quitting = false;
};
