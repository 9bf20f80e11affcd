#include "engine/platform/WindowArea.h"

// The X headers name types as plainly as `Window`, so this file is compiled on its own.
#include <SDL.h>
#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
namespace {

bool refused = false;

// Only one program may take another's resizes; being refused is the answer, not a fault that ends the game.
int NoteRefusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

std::optional<SDL_SysWMinfo> X11Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return info;
}

bool WindowManagerRuns(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool runs = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                         &type, &format, &count, &after, &data) == Success &&
                      count > 0;
    if (data) XFree(data);
    return runs;
}

} // namespace
#endif

WindowArea MeasureWindow(SDL_Window* window) {
    WindowArea area;
    SDL_GetWindowSize(window, &area.window.x, &area.window.y);
    SDL_GL_GetDrawableSize(window, &area.pixels.x, &area.pixels.y);
#ifdef SDL_VIDEO_DRIVER_X11
    if (const auto info = X11Of(window)) {
        // SDL takes its sizes from what it asked for and what the server announced; the server itself knows.
        // X has no pixel ratio: a window's drawable is as large as the window.
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(info->info.x11.display, info->info.x11.window, &attributes) != 0 &&
            attributes.width > 0 && attributes.height > 0)
            area.window = area.pixels = {attributes.width, attributes.height};
    }
#endif
    return area;
}

bool TakeResizesFromOthers(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    const auto info = X11Of(window);
    if (!info) return false;
    Display* display = info->info.x11.display;
    if (WindowManagerRuns(display)) return false;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, info->info.x11.window, &attributes) == 0) return false;
    XSync(display, False);
    refused = false;
    const XErrorHandler previous = XSetErrorHandler(NoteRefusal);
    // Added to what SDL already listens for.
    XSelectInput(display, info->info.x11.window, attributes.your_event_mask | ResizeRedirectMask);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (refused) return false;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
#else
    (void)window;
    return false;
#endif
}

std::optional<Vec2Int> AskedSize(const SDL_Event& event) {
#ifdef SDL_VIDEO_DRIVER_X11
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != ResizeRequest) return std::nullopt;
    return Vec2Int(x.xresizerequest.width, x.xresizerequest.height);
#else
    (void)event;
    return std::nullopt;
#endif
}

void Resize(SDL_Window* window, Vec2Int size) {
#ifdef SDL_VIDEO_DRIVER_X11
    if (const auto info = X11Of(window)) {
        XResizeWindow(info->info.x11.display, info->info.x11.window, static_cast<unsigned>(size.x),
                      static_cast<unsigned>(size.y));
        XFlush(info->info.x11.display);
        return;
    }
#endif
    SDL_SetWindowSize(window, size.x, size.y);
}
