#pragma once
// What a window really measures on the display, which is not always what was asked for: a request for full screen that
// no window manager carries out leaves the window as it was, while SDL already reports the full screen's size.

#include "engine/core/Math.h"

struct SDL_Window;

struct WindowArea {
    // In the units of pointer events, and in the drawable's pixels.
    Vec2Int window;
    Vec2Int pixels;
};

WindowArea MeasureWindow(SDL_Window* window);
