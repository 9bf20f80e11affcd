#pragma once
// Loads the display's graphics driver on a connection and a thread of its own while the window system starts, which
// spends most of that time reading the keyboard's tables. The driver's libraries are loaded once for the process, so
// the window's own connection then only sets the driver up. It is only a head start: when it fails, or is not done, the
// window loads the driver as it would have anyway. Keep it until the window's context is made, since closing its
// connection lets go of what it loaded, and nothing else holds the driver before then.

#include <thread>

class GlDriverAhead {
public:
    GlDriverAhead();
    ~GlDriverAhead();
    GlDriverAhead(const GlDriverAhead&) = delete;
    GlDriverAhead& operator=(const GlDriverAhead&) = delete;

private:
    // The GL library and the display's connection, let go of once the thread is done.
    void* library_ = nullptr;
    void* display_ = nullptr;
    std::thread loading_;
};
