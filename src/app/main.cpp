/*
 * Turns the command line into engine and window settings, then starts the game and runs its loop.
 * The flags write straight into two locals of main, and Play is called only once parsing has
 * succeeded.
 */
#include <random>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr const char* kTitle = "Blockabout";

int Play(EngineSettings settings, const WindowSettings& window) {
    MainLoop::QuitOnSignals();
    // Without --data-dir, progress goes to the user's preference folder for this title.
    if (settings.dataDir.empty()) settings.dataDir = Device::PreferencePath(kTitle);
    // A local of Play, so the engine outlives the main loop. The settings are moved from here on.
    const Engine engine(std::move(settings));

    // Whatever can refuse the start comes before the window, so that none flashes up for nothing.
    Prefs::Open();
    Device::Detect();
    StartGame();
    Window::Open(window);
    AudioOutput::OpenDevice();

    MainLoop::Run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    // A fresh seed for each run, which --seed overwrites during parsing.
    EngineSettings settings{.seed = std::random_device{}()};
    WindowSettings window{.title = kTitle};

    CLI::App program("Blockabout: eight games in a world of toy blocks.", "blockabout");
    program.add_option("--data-dir", settings.dataDir, "Keep progress in this folder")->type_name("DIR");
    AddSizeOption(program, window.size, "The window's size (1280x720)");
    program.add_flag("--fullscreen", window.fullscreen, "Fill the screen; F11 switches while playing");
    program.add_option("--seed", settings.seed, "Make the same random draws every time")->type_name("N");
    program.add_flag("--debug", settings.debug, "Let F3 open the debug console");
    program.set_version_flag("--version", fmt::format("{} {}", kTitle, BLOCKABOUT_VERSION));
    program.footer("The mouse is a finger. WASD or the arrows move, Space jumps, E acts, Escape opens the settings.");
    // The lambda captures by reference, so Play sees the values that parsing has stored.
    return RunProgram(program, argc, argv, [&] { return Play(settings, window); });
}
