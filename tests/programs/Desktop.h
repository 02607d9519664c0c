#pragma once

#include <string>

#include "programs/Process.h"

/// An X server of the test's own, on a free display, with a hand to work its mouse and keys.
class Desktop {
public:
    Desktop();

    /// Such as ":1".
    const std::string& Name() const { return name; }
    std::string Variable() const { return "DISPLAY=" + name; }

    /// Runs xdotool with these words, and gives what it printed. "WINDOW" stands for the window last found.
    std::string Do(const std::string& words) const;
    /// Looks for a visible window of that title, and gives it the keyboard.
    bool Find(const std::string& title);
    /// Whether the window has this size, and something is drawn in each of its corners.
    bool IsFilled(int width, int height) const;
    /// Does what the close button of a window's frame does.
    void CloseWindow() const;

private:
    Process server;
    std::string name;
    unsigned long window = 0;
};
