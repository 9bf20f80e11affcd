#include "engine/platform/ProcessEnd.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

namespace {

volatile std::sig_atomic_t hungUp = 0;
std::string lastWords;

void OnHangup(int /*signal*/) { hungUp = 1; }

// Called from whichever thread first finds the display's connection gone, from inside a call that holds the
// connection's lock. Returning would end the process through exit(), whose static destructors wait for the drawing's
// threads, and those are stuck in calls to the same connection. So it ends here, with nothing else run. Every save is
// written beside its file and renamed over it, so none is left half written.
int OnDisplayGone(Display* /*display*/) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, lastWords.data(), lastWords.size());
    _exit(EXIT_FAILURE);
}

} // namespace

void ProcessEnd::Watch(const std::string& name) {
    // A hangup that was ignored when the game started, as under nohup, stays ignored.
    struct sigaction hangup{};
    if (sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler != SIG_IGN) {
        hangup.sa_handler = OnHangup;
        sigemptyset(&hangup.sa_mask);
        hangup.sa_flags = SA_RESTART;
        sigaction(SIGHUP, &hangup, nullptr);
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "x11") {
        lastWords = name + ": the display has gone away\n";
        XSetIOErrorHandler(OnDisplayGone);
    }
}

void ProcessEnd::OutliveFileSizeLimit() {
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

bool ProcessEnd::TakeHangup() {
    if (hungUp == 0) return false;
    hungUp = 0;
    return true;
}
