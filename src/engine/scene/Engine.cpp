/*
 * Runs the game's life from start to end: the constructor sets up clock, random numbers and world,
 * Frame takes the phases in order, and the destructor takes everything down. Systems join in
 * through AddStep, and Simulate, left out while suspended, steps components, sequences and tweens
 * between the phases.
 */
#include "engine/scene/Engine.h"

#include <chrono>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/SequenceRunner.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenPlayer.h"

namespace {

Engine* running = nullptr;

void TellEveryone(const std::function<void(Component&)>& tell) {
    for (Component* component : Scenes::FindAll<Component>()) {
        // Asked right before each call, since an earlier callback may have switched this component
        // off.
        if (component->IsLive()) Guard(*component, [&] { tell(*component); });
    }
}

} // namespace

Engine::Engine(EngineSettings given) : settings(std::move(given)) {
    if (running) throw std::logic_error("only one engine can run at a time");
    LocalStore::Clear();
    // Set before any system is made, because systems add their steps through Get.
    running = this;
    // Made first, so that they are the last to go.
    Log::SetEnabled(true);
    Faults::Clear();
    const std::chrono::duration<double> deviceTime = std::chrono::system_clock::now().time_since_epoch();
    Time::Begin(settings.unixTime.value_or(deviceTime.count()));
    Random::Seed(settings.seed);
    World::Get();
}

// Objects go first, while the systems they may call still exist. The steps go before the Local
// values they may refer to, and Get works until the end.
Engine::~Engine() {
    World::Get().DestroyEverything();
    Local<SequenceRunner>().Clear();
    Local<TweenPlayer>().Clear();
    for (auto& phase : steps) phase.clear();
    LocalStore::Clear();
    running = nullptr;
}

Engine& Engine::Get() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

void Engine::AddStep(Phase phase, std::function<void()> step) { steps[std::size_t(phase)].push_back(std::move(step)); }

void Engine::Run(Phase phase) {
    // A list stays valid while it grows, so a step may add another to this phase, which then runs
    // in the same round.
    for (const auto& step : steps[std::size_t(phase)]) Guard(*this, step);
}

void Engine::Frame(float seconds) {
    // Read once, so that a change during the frame only counts from the next one.
    const bool standingStill = suspended;
    Time::Advance(seconds, standingStill);
    Run(Phase::Input);
    Run(Phase::Interface);
    if (standingStill) {
        Local<TweenPlayer>().Advance(/*deviceClockOnly=*/true);
    } else {
        Simulate();
    }
    Run(Phase::Services);
    Run(Phase::Layout);
    Run(Phase::Draw);
    if (!standingStill) Local<SequenceRunner>().Resume(Wait::Moment::AfterDrawing);
    World::Get().FinishDestruction();
    Run(Phase::Audio);
    Run(Phase::Commit);
}

void Engine::Simulate() {
    World& world = World::Get();
    SequenceRunner& sequences = Local<SequenceRunner>();
    Scenes::RunNextOperation();
    // Repeated after the physics steps and after the tweens, so that components made there are
    // started before the next stage.
    world.StartNewComponents();
    while (Time::EnterPhysicsStep()) {
        world.RunPhysicsStep();
        Run(Phase::Simulate);
        sequences.Resume(Wait::Moment::AfterPhysicsStep);
    }
    Run(Phase::Interpolate);
    world.StartNewComponents();
    world.RunUpdate();
    sequences.Resume(Wait::Moment::AfterUpdate);
    Local<TweenPlayer>().Advance(/*deviceClockOnly=*/false);
    world.StartNewComponents();
    Run(Phase::Agents);
    Run(Phase::Animators);
    world.RunLateUpdate();
    Run(Phase::Effects);
}

// The device may end the program right after any of these three, so what they store is written at once.
void Engine::NotifyFocus(bool hasFocus) {
    TellEveryone([=](Component& component) { component.OnAppFocus(hasFocus); });
    Run(Phase::Commit);
}

void Engine::NotifyPause(bool paused) {
    // Set first, so that callbacks already see the new state in IsPaused.
    appPaused = paused;
    TellEveryone([=](Component& component) { component.OnAppPause(paused); });
    Run(Phase::Audio);
    Run(Phase::Commit);
}

void Engine::Quit() {
    // A second call, even from within OnAppQuit, does nothing.
    if (std::exchange(quitting, true)) return;
    TellEveryone([](Component& component) { component.OnAppQuit(); });
    Run(Phase::Commit);
}
