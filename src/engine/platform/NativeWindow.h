// The private side of Window. Only engine/platform includes this.
#pragma once

#include <SDL.h>

#include "engine/platform/Screen.h"

struct NativeWindow {
    static NativeWindow& Get();

    /// Gives the Screen this window's size and density.
    void Measure() const;

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool onScreen = false;
    bool software = false;
    bool verticalSync = false;
    ScreenSize offScreenSize;
};
