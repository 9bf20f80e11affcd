#include "engine/platform/DialogFitting.h"

// The X headers name types as plainly as `Window`, so this file is compiled on its own.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace {

// A window may close between being listed and being asked about: that is no error of ours, and must not end the game.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

struct ErrorsIgnored {
    explicit ErrorsIgnored(Display* display) : display(display), previous(XSetErrorHandler(IgnoreErrors)) {}
    ~ErrorsIgnored() {
        XSync(display, False);
        XSetErrorHandler(previous);
    }
    Display* display;
    XErrorHandler previous;
};

long ProcessOf(Display* display, ::Window window, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long process = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count == 1)
        process = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return process;
}

// The shown top-level window of the process, looking one level down for a window manager's frames.
::Window Find(Display* display, ::Window under, Atom pidAtom, int process, int depth) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return 0;
    ::Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable)
            continue;
        if (ProcessOf(display, children[i], pidAtom) == process)
            found = children[i];
        else if (depth > 0)
            found = Find(display, children[i], pidAtom, process, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

} // namespace

bool FitWindowOf(int process, Vec2Int most) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return false;
    const ErrorsIgnored quiet(display.get());
    const Atom pidAtom = XInternAtom(display.get(), "_NET_WM_PID", True);
    if (pidAtom == None) return false;
    const ::Window root = DefaultRootWindow(display.get());
    const ::Window window = Find(display.get(), root, pidAtom, process, 1);
    if (!window) return false;
    XWindowAttributes shown{};
    if (XGetWindowAttributes(display.get(), window, &shown) == 0) return false;
    if (shown.width > most.x || shown.height > most.y) {
        const Vec2Int size = glm::min(Vec2Int(shown.width, shown.height), most);
        const Screen* screen = DefaultScreenOfDisplay(display.get());
        XMoveResizeWindow(display.get(), window, std::max(0, (WidthOfScreen(screen) - size.x) / 2),
                          std::max(0, (HeightOfScreen(screen) - size.y) / 2), size.x, size.y);
    }
    return true;
}
