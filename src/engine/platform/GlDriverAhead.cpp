#include "engine/platform/GlDriverAhead.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {

// The display's GL library by the name that every one of them answers to, which the window system loads too.
constexpr const char* kGlLibrary = "libGL.so.1";
// The screen's frame buffer configurations, freed with XFree; none when the display has no GL.
using GetConfigs = void* (*)(Display* display, int screen, int* count);

} // namespace

GlDriverAhead::GlDriverAhead() {
    // Two threads are about to use the display's library, each with a connection of its own.
    if (XInitThreads() == 0) return;
    loading_ = std::thread([this] {
        // Held until the window system has its own hold on it: a library without a GL driver makes the window fail
        // as it would have anyway.
        library_ = dlopen(kGlLibrary, RTLD_LAZY | RTLD_LOCAL);
        const auto getConfigs = library_ ? reinterpret_cast<GetConfigs>(dlsym(library_, "glXGetFBConfigs")) : nullptr;
        if (!getConfigs) return;
        Display* display = XOpenDisplay(nullptr);
        if (!display) return;
        display_ = display;
        // The driver answers for its screen's configurations, and is loaded to answer.
        int count = 0;
        if (void* configs = getConfigs(display, DefaultScreen(display), &count)) XFree(configs);
    });
}

GlDriverAhead::~GlDriverAhead() {
    if (loading_.joinable()) loading_.join();
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
    if (library_) dlclose(library_);
}
