/*
 * Translates SDL's events into calls on Input, Device and Engine. PumpEvents measures the window
 * first, because positions are scaled with the Screen, and then feeds the waiting events to
 * OnEvent, which sorts them by type. Mouse and fingers both become pointers in pixels from the
 * lower left corner. The Fingers table outlives each event, so that a finger keeps its id from
 * Down to Up.
 */
#include <utility>

#include "engine/base/Local.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/NativeWindow.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"

namespace {

// Scancodes name places, not letters. Android's back button counts as Escape, and a key without a
// case becomes None, which Input drops.
Key KeyAt(SDL_Scancode place) {
    switch (place) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_E: return Key::E;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_F1: return Key::F1;
    case SDL_SCANCODE_F3: return Key::F3;
    default: return Key::None;
    }
}

void OnKey(const SDL_KeyboardEvent& event) {
    // Without this, holding F11 would flip the window back and forth.
    if (event.repeat) return;
    const bool down = event.state == SDL_PRESSED;
    if (down && event.keysym.scancode == SDL_SCANCODE_F11) return Window::ToggleFullscreen();
    Input::SendKey(KeyAt(event.keysym.scancode), down);
}

void OnMouse(PointerPhase phase, int x, int y) {
    // SDL counts points from the top left. At density 2 and a height of 1440 pixels, (100, 50)
    // becomes (200, 100) from the top and is sent as (200, 1340).
    const Vec2 fromTop = Vec2{x, y} * Screen::Density();
    Input::SendPointer(phase, Input::kMouseId, {fromTop.x, float(Screen::Height()) - fromTop.y});
}

/// Gives each finger on the screen the lowest id that is free.
class Fingers {
public:
    void On(PointerPhase phase, const SDL_TouchFingerEvent& event) {
        // A laptop's touch pad reports fingers too, but it already moves the mouse.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const Slot finger = std::pair(event.touchId, event.fingerId);
        auto slot = std::ranges::find(slots, finger);
        // With fingers 0 and 1 down, lifting 0 frees its slot for the next finger. When all ten
        // slots are taken, a further finger finds none, and its moves and lift are ignored too.
        if (slot == slots.end() && phase == PointerPhase::Down) slot = std::ranges::find(slots, Slot{});
        if (slot == slots.end()) return;
        *slot = phase == PointerPhase::Up ? Slot{} : finger;
        // Touch positions are fractions of the window from its top left: (0.25, 0.25) on 1280x720
        // becomes (320, 540).
        Input::SendPointer(phase, int(slot - slots.begin()), Vec2{event.x, 1 - event.y} * Screen::Size());
    }
    // Fingers still on the glass are unknown afterwards, so their moves are ignored until they go
    // down again.
    void Forget() { slots = {}; }

private:
    using Slot = std::optional<std::pair<SDL_TouchID, SDL_FingerID>>;
    std::array<Slot, 10> slots;
};

void OnWindow(const SDL_WindowEvent& event) {
    // A change of size needs no case, since PumpEvents measures the window at every call.
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Device::SetFocus(true);
    // The slots are emptied along with the pointers that losing focus lets go, so both sides agree
    // on which fingers are down.
    case SDL_WINDOWEVENT_FOCUS_LOST: Local<Fingers>().Forget(); return Device::SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Device::SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Device::SetPaused(false);
    }
}

void OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event.key);
    case SDL_MOUSEMOTION: return OnMouse(PointerPhase::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return OnMouse(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up, event.button.x,
                       event.button.y);
    case SDL_MOUSEWHEEL: return Input::SendWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return Local<Fingers>().On(PointerPhase::Down, event.tfinger);
    case SDL_FINGERMOTION: return Local<Fingers>().On(PointerPhase::Move, event.tfinger);
    case SDL_FINGERUP: return Local<Fingers>().On(PointerPhase::Up, event.tfinger);
    case SDL_WINDOWEVENT: return OnWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return Device::SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return Device::SetPaused(false);
    case SDL_APP_TERMINATING:
    case SDL_QUIT: return Engine::Get().Quit();
    }
}

} // namespace

void Window::PumpEvents() {
    if (!IsOnScreen()) return;
    // Gathers events once, so that Measure sees the size they led to. Unlike SDL_PollEvent,
    // SDL_PeepEvents does not gather more while the loop runs.
    SDL_PumpEvents();
    NativeWindow::Get().Measure();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) OnEvent(event);
}
