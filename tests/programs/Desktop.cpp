#include "programs/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <sstream>

namespace {
// A window that changes size between two requests makes the second fail; by default Xlib then ends the
// whole test program. A failed request here only means "not yet".
int IgnoreError(Display*, XErrorEvent*) { return 0; }

auto Connect(const std::string& name) {
    XSetErrorHandler(IgnoreError);
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!display) throw std::runtime_error("cannot reach the display " + name);
    return display;
}
} // namespace

Desktop::Desktop() : server({{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset"}}) {
    if (!Eventually([this] { return server.Output().ends_with('\n') || !server.IsRunning(); }) || !server.IsRunning()) {
        throw std::runtime_error("Xvfb does not start: " + server.Errors());
    }
    name = ":" + std::to_string(std::stoi(server.Output()));
}

std::string Desktop::Do(const std::string& words) const {
    Launch launch{{"xdotool"}, {Variable()}};
    std::istringstream stream(words);
    for (std::string word; stream >> word;) launch.command.push_back(word == "WINDOW" ? std::to_string(window) : word);
    Process tool(launch);
    // A search that finds nothing fails too, but has nothing to say.
    if (tool.Wait() != 0 && !tool.Errors().empty()) throw std::runtime_error(words + ": " + tool.Errors());
    return tool.Output();
}

bool Desktop::Find(const std::string& title) {
    std::string found;
    try {
        found = Do("search --onlyvisible --name " + title);
    } catch (const std::runtime_error& error) {
        // A window that goes while the search looks at it makes the search fail: that too means "not yet".
        if (std::string_view(error.what()).find("BadWindow") == std::string_view::npos) throw;
        return false;
    }
    if (found.empty()) return false;
    window = std::stoul(found);
    Do("windowmove WINDOW 0 0 windowfocus WINDOW");
    return true;
}

bool Desktop::IsFilled(int width, int height) const {
    const auto display = Connect(name);
    XWindowAttributes shape{};
    XGetWindowAttributes(display.get(), window, &shape);
    if (shape.width != width || shape.height != height) return false;
    XImage* image = XGetImage(display.get(), window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return false;
    constexpr unsigned long kColorBits = 0xFFFFFF;
    bool filled = true;
    for (const int x : {0, width - 1}) {
        for (const int y : {0, height - 1}) filled = filled && (XGetPixel(image, x, y) & kColorBits) != 0;
    }
    XDestroyImage(image);
    return filled;
}

void Desktop::CloseWindow() const {
    const auto display = Connect(name);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}
