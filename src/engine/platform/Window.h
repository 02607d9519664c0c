// The window and its OpenGL ES 3 context. They belong to the process, not to an engine: once made, the
// context stays until the program ends, so whatever was uploaded can be freed at any time.
#pragma once

#include <string>

#include "engine/platform/Screen.h"

struct WindowSettings {
    std::string title;
    ScreenSize size;
    bool fullscreen = false;
};

namespace Window {

/// Opens the window that the player sees. Throws FatalError with no display or no ES 3.
void Open(const WindowSettings& settings);
/// Whether the player sees a window; false in tests and tools, which draw off screen.
bool IsOnScreen();

/// Call before drawing. Afterwards the context is current, and framebuffer 0 has the Screen's size and a
/// depth and a stencil buffer. With no window open it is made off screen, at the first call.
void PrepareToDraw();
/// Whether the processor does the drawing. It needs a context.
bool IsSoftwareDriver();
/// Shows what was drawn to framebuffer 0.
void Present();

/// Hands what happened to the window on to Input, Screen and Device.
void PumpEvents();
void ToggleFullscreen();
/// Whether there is any point in drawing: false while the window is minimised or hidden.
bool IsVisible();

} // namespace Window
