#pragma once

namespace MainLoop {

/// From now on SIGTERM, SIGINT and SIGHUP end Run as closing the window does. A second one kills.
void QuitOnSignals();
/// Runs and shows the engine's frames in the open window until the game quits.
void Run();

} // namespace MainLoop
