/*
 * Drives the engine at a steady rate until it quits. Each turn asks the FramePacer when the next
 * frame is due, sleeps until then, passes on the window's events and runs one engine frame;
 * drawing hangs on the engine's Draw phase as a step. The signal handler only sets a flag, which
 * the loop reads after the events.
 */
#include "engine/platform/MainLoop.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include "engine/platform/Device.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace {

constexpr double kBackgroundNapSeconds = 0.05;

volatile std::sig_atomic_t quitAsked = 0;

/// Goes on while the device sleeps, and does not jump when its clock is set.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

void Show() {
    if (!Window::IsVisible()) return;
    Renderer::DrawFrame();
    Window::Present();
}

} // namespace

void MainLoop::QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { quitAsked = 1; };
    // SA_RESETHAND restores a signal's default action once it has been caught, for each signal on
    // its own.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void MainLoop::Run() {
    Engine& engine = Engine::Get();
    engine.AddStep(Phase::Draw, Show);
    FramePacer pacer(SecondsSinceBoot());
    double owed = 0;
    while (!engine.IsQuitting()) {
        // Sleeping comes before the events are read, so that a frame answers the newest input.
        const FramePacer::Turn turn = pacer.Next(SecondsSinceBoot(), Device::TargetFrameRate());
        Sleep(Device::IsPaused() ? kBackgroundNapSeconds : turn.wait);
        // Paused turns skip the reset below, so the first frame afterwards is handed all the time
        // that passed meanwhile.
        owed += turn.length;
        Window::PumpEvents();
        if (quitAsked) engine.Quit();
        if (engine.IsQuitting() || Device::IsPaused()) continue;
        engine.Frame(float(owed));
        owed = 0;
    }
}
