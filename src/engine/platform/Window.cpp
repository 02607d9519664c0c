/*
 * Makes the process's window and OpenGL ES 3.0 context, on screen through Open or off screen at
 * the first PrepareToDraw, and shows finished frames. Both ways go through StartVideo and Create
 * and leave their result in the single NativeWindow, which tells the other functions which way was
 * taken. Open must come first, since it throws once a context exists. On screen the window's size
 * sets the Screen's; off screen it is the other way round.
 */
#include "engine/platform/Window.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/Faults.h"
#include "engine/platform/Device.h"
#include "engine/platform/NativeWindow.h"

namespace {

constexpr int kSamples = 4;
constexpr Uint32 kOnScreenFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

// Windows start hidden, so one that TryCreate soon replaces is never seen. Open shows the one that
// is kept.
SDL_Window* MakeWindow(const std::string& title, ScreenSize size, Uint32 flags) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

// Asks the current context, so one must have been created. If the function or the name cannot be
// had, no mark matches and the answer is false.
bool DriverIsSoftware() {
    constexpr unsigned kRendererName = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* text = getString ? getString(kRendererName) : nullptr;
    const std::string_view name = text ? text : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* mark) { return name.find(mark) != name.npos; });
}

/// Replaces the window and the context with new ones, still hidden.
bool TryCreate(NativeWindow& native, const WindowSettings& settings, Uint32 flags, int samples) {
    // The context goes before the window it was made for. After a failed attempt the context is
    // null but a window may remain, which the next call destroys.
    if (native.context) SDL_GL_DeleteContext(native.context);
    if (native.window) SDL_DestroyWindow(native.window);
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_STENCIL_SIZE, 8},
        {SDL_GL_MULTISAMPLEBUFFERS, samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, samples},
    };
    // SDL chooses the window's pixel format from these when it makes the window, so they have to
    // be set first.
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
    native.window = MakeWindow(settings.title, settings.size, flags);
    native.context = native.window ? SDL_GL_CreateContext(native.window) : nullptr;
    return native.context != nullptr;
}

[[noreturn]] void FailToDraw() {
    throw FatalError(fmt::format("OpenGL ES 3.0 is not available ({}). Install or update the graphics driver, "
                                 "for example the package libgl1-mesa-dri.",
                                 SDL_GetError()));
}

// Asks for no multisampling, so there is nothing left to fall back on and failure throws.
void Create(NativeWindow& native, const WindowSettings& settings, Uint32 flags) {
    if (!TryCreate(native, settings, flags, 0)) FailToDraw();
    native.software = DriverIsSoftware();
}

bool StartVideo() {
    // Keeps SDL from catching SIGINT and SIGTERM itself, which leaves them to MainLoop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A finger and the mouse are both pointers already; neither may also pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window into focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// With no display, SDL falls back on a driver that shows nothing.
bool DriverShowsNothing() {
    // The name is null until video has started, and a string_view cannot be made from null. Open
    // therefore calls this only after StartVideo has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void OpenOffScreen(NativeWindow& native, ScreenSize size) {
    // Override priority wins even over a driver named in the environment; the default priority
    // used in Open gives way to one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!StartVideo()) FailToDraw();
    Create(native, {.size = size}, 0);
}

/// An off-screen surface cannot change its size, so the context moves to a new one.
void ResizeOffScreen(NativeWindow& native, ScreenSize size) {
    SDL_Window* resized = MakeWindow("", size, 0);
    // The context moves before the old window is destroyed, so what was uploaded to it stays
    // usable.
    if (!resized || SDL_GL_MakeCurrent(resized, native.context) != 0) FailToDraw();
    SDL_DestroyWindow(std::exchange(native.window, resized));
}

} // namespace

NativeWindow& NativeWindow::Get() {
    static NativeWindow native;
    return native;
}

void NativeWindow::Measure() const {
    ScreenSize pixels, points;
    SDL_GL_GetDrawableSize(window, &pixels.width, &pixels.height);
    SDL_GetWindowSize(window, &points.width, &points.height);
    Screen::SetSize(pixels);
    // 2560 pixels across 1280 points give a density of 2. Both widths are at least 1 here, so a
    // window without size cannot divide by zero.
    Screen::SetDensity(float(Screen::Width()) / float(std::max(points.width, 1)));
}

void Window::Open(const WindowSettings& settings) {
    NativeWindow& native = NativeWindow::Get();
    if (native.context) throw std::logic_error("the window must be opened before anything is drawn");
    // Outside a desktop session there is no Wayland, and looking for it prints an error of its own.
    if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    if (!StartVideo() || DriverShowsNothing()) {
        throw FatalError("There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
    }
    Create(native, settings, kOnScreenFlags);
    // Only a context tells which driver draws, and only a graphics card can afford multisampling.
    if (!native.software && !TryCreate(native, settings, kOnScreenFlags, kSamples)) {
        // The failed attempt has already destroyed the first window and context, so both are made
        // anew without multisampling.
        Create(native, settings, kOnScreenFlags);
    }
    native.onScreen = true;
    // Matches the initial false of verticalSync, because Present sets the interval only when the
    // wish differs from that field.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
    SDL_SetWindowMinimumSize(native.window, ScreenSize::kSmallest, ScreenSize::kSmallest);
    SDL_ShowWindow(native.window);
    if (settings.fullscreen) ToggleFullscreen();
    native.Measure();
}

bool Window::IsOnScreen() { return NativeWindow::Get().onScreen; }

void Window::PrepareToDraw() {
    NativeWindow& native = NativeWindow::Get();
    if (native.onScreen) return;
    const ScreenSize size{Screen::Width(), Screen::Height()};
    if (!native.context) {
        OpenOffScreen(native, size);
    } else if (size != native.offScreenSize) {
        // Reached only when the Screen's size has changed since the last call; otherwise the
        // surface is used again.
        ResizeOffScreen(native, size);
    }
    native.offScreenSize = size;
}

bool Window::IsSoftwareDriver() { return NativeWindow::Get().software; }

void Window::Present() {
    NativeWindow& native = NativeWindow::Get();
    if (!native.onScreen) return;
    const bool wanted = Device::VerticalSync();
    if (std::exchange(native.verticalSync, wanted) != wanted) SDL_GL_SetSwapInterval(wanted);
    SDL_GL_SwapWindow(native.window);
}

void Window::ToggleFullscreen() {
    SDL_Window* window = NativeWindow::Get().window;
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test also recognises the mode set
    // below.
    const bool isFullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::IsVisible() {
    return !(SDL_GetWindowFlags(NativeWindow::Get().window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}
