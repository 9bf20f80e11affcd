#pragma once
// What a window really measures on the display, which is not always what was asked for: a request for full screen that
// no window manager carries out leaves the window as it was, while SDL already reports the full screen's size.

#include <optional>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

struct WindowArea {
    // In the units of pointer events, and in the drawable's pixels.
    Vec2Int window;
    Vec2Int pixels;
};

WindowArea MeasureWindow(SDL_Window* window);

// With no window manager, any program may resize the window, and the driver makes its buffers as large as the window is
// when it draws, so that a size past what it can draw into ends the game. Asked here, the display sends such resizes to
// the game instead, which carries them out itself within its limits (`AskedSize`). A window manager keeps to the limits
// that the window states, so the display is asked only where none runs. False where the display cannot do it.
bool TakeResizesFromOthers(SDL_Window* window);
// The size that another program asked for in the event, which is then the game's to carry out with `Resize`.
std::optional<Vec2Int> AskedSize(const SDL_Event& event);
// Carries out a size at once, without the waiting that SDL does for a window manager.
void Resize(SDL_Window* window, Vec2Int size);
