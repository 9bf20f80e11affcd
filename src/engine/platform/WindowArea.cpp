#include "engine/platform/WindowArea.h"

// The X headers name types as plainly as `Window`, so this file is compiled on its own.
#include <SDL.h>
#include <SDL_syswm.h>

WindowArea MeasureWindow(SDL_Window* window) {
    WindowArea area;
    SDL_GetWindowSize(window, &area.window.x, &area.window.y);
    SDL_GL_GetDrawableSize(window, &area.pixels.x, &area.pixels.y);
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        // SDL takes its sizes from what it asked for and what the server announced; the server itself knows.
        // X has no pixel ratio: a window's drawable is as large as the window.
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0 &&
            attributes.width > 0 && attributes.height > 0)
            area.window = area.pixels = {attributes.width, attributes.height};
    }
#endif
    return area;
}
