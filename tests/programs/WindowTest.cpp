/*
 * Sends mouse, keyboard and resize actions to a real window from outside the process, and checks
 * what Input and Screen make of them. Each action is followed by pumping events and running single
 * frames until the expected state shows or the time is up.
 */
#include "engine/platform/Window.h"

#include "engine/platform/Input.h"
#include "programs/Desktop.h"
#include "support/EngineTest.h"

namespace {

using WindowTest = EngineTest;

// A process has one window, so this is the only test here that may open one itself.
TEST_F(WindowTest, TheMouseTheKeysAndTheSizeReachTheGame) {
    Desktop desktop;
    // The display and driver must be set before the window opens, since SDL reads them when it
    // starts its video.
    setenv("DISPLAY", desktop.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    Window::Open({.title = "WindowTest", .size = {640, 360}});
    ASSERT_TRUE(Eventually([&] { return desktop.Find("WindowTest"); }));
    const auto leadsTo = [&](const std::string& action, const std::function<bool()>& condition) {
        desktop.Do(action);
        return Eventually([&] {
            Window::PumpEvents();
            Frames(1);
            return condition();
        });
    };

    ASSERT_TRUE(leadsTo("windowsize WINDOW 800 600", [] { return Screen::Size() == Vec2{800, 600}; }));
    ASSERT_TRUE(leadsTo("mousemove 100 50 mousedown 1", Input::AnyPointerPressed));
    // The desktop counts y from the top and the game from the bottom: 600 - 50 = 550.
    EXPECT_EQ(Input::FindPointer(Input::kMouseId)->position, Vec2(100, 550));
    EXPECT_TRUE(leadsTo("mouseup 1", [] { return Input::Pointers().empty(); }));
    EXPECT_TRUE(leadsTo("click 4", [] { return Input::Wheel() > 0; }));
    EXPECT_TRUE(leadsTo("keydown w", [] { return Input::IsKeyHeld(Key::W); }));
    // The key is never let go here; losing the focus alone has to end the hold.
    EXPECT_TRUE(leadsTo("search --maxdepth 0 --name .* windowfocus", [] { return !Input::IsKeyHeld(Key::W); }));
}

} // namespace
