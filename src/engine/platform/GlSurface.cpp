#include "engine/platform/GlSurface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/GlDriverAhead.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace {

constexpr const char* kNoDisplay = "无法打开窗口：没有可用的显示器。No display is available";
constexpr const char* kNoOpenGl = "无法启动：需要支持 OpenGL 3.3 的显卡驱动。OpenGL 3.3 is not available";

[[noreturn]] void Fail(const char* what, const char* detail = SDL_GetError()) {
    throw std::runtime_error(std::string(what) + " (" + detail + ")");
}

// With no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIREFOLD_CHECKS_LEAKS 1
#endif
#endif

// The leak checker names a library by where it is loaded when the process ends. The system's GL driver is unloaded
// when the context closes, and the few allocations that it keeps would then be reported with no name by which to
// leave them out. So, in the checked build only, every library loaded by now stays loaded.
void KeepLibrariesForTheLeakChecker() {
#ifdef MIREFOLD_CHECKS_LEAKS
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

} // namespace

GlSurface::GlSurface(Kind kind, const std::string& title, int depthBits,
                     const std::function<void()>& whileDriverLoads) {
    try {
        Open(kind, title, depthBits, whileDriverLoads);
    } catch (...) {
        Close();
        throw;
    }
}

void GlSurface::Open(Kind kind, const std::string& title, int depthBits,
                     const std::function<void()>& whileDriverLoads) {
    const bool hidden = kind == Kind::Hidden;
    if (hidden) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Input turns the first finger into the pointer by itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window system's start and the graphics driver's loading take about as long, and go on side by side.
    std::optional<GlDriverAhead> driverAhead;
    if (!hidden) driverAhead.emplace();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && ShowsNothing(SDL_GetCurrentVideoDriver()))
        Fail(kNoDisplay, "neither X11 nor Wayland answers");
    if (whileDriverLoads) whileDriverLoads();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // A depth buffer as large as the window would be memory that nothing draws into.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Vec2Int size = hidden ? kHiddenSize : Screen::Size();
    const Uint32 flags = hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    if (!window_) Fail(kNoOpenGl);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail(kNoOpenGl);
    driverAhead.reset();
    KeepLibrariesForTheLeakChecker();
    Graphics::Start(depthBits, OpenSide());
}

Graphics::SideContext GlSurface::OpenSide() {
    // A window of its own, as a surface may be current on one thread at a time; it is never shown.
    sideWindow_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!sideWindow_) return {};
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    sideContext_ = SDL_GL_CreateContext(sideWindow_);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (SDL_GL_MakeCurrent(window_, context_) != 0) Fail(kNoOpenGl);
    if (!sideContext_) return {};
    return {[this] { return SDL_GL_MakeCurrent(sideWindow_, sideContext_) == 0; },
            [this] {
                SDL_GL_MakeCurrent(sideWindow_, nullptr);
                // SDL keeps which context is current in storage of the thread's own, which only its own threads free.
                SDL_TLSCleanup();
            }};
}

void GlSurface::Close() {
    Graphics::Stop();
    if (sideContext_) SDL_GL_DeleteContext(sideContext_);
    if (sideWindow_) SDL_DestroyWindow(sideWindow_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}
