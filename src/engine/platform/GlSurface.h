#pragma once
// An SDL window with an OpenGL context, and Graphics started on it, with a hidden second context that shares the
// first one's textures, for the drawing's own thread. It owns them all; only one may exist at a time.

#include <functional>
#include <string>

#include "engine/render/Graphics.h"

struct SDL_Window;

class GlSurface {
public:
    enum class Kind { OnDisplay, Hidden };
    // What the drawing needs. The window's own picture has no depth: the world is drawn into pictures of the game's
    // own, which get a depth buffer of these bits, and the window is only copied into.
    static constexpr int kDepthBits = 24;
    // A hidden surface's own picture, which the drawing never needs to be large, since it draws into targets.
    static constexpr Vec2Int kHiddenSize{16, 16};

    // Throws std::runtime_error, naming the cause. `whileDriverLoads` is called once the window system has started,
    // to set going work that may run on other threads while the graphics driver loads: the window system changes the
    // process's locale for a moment as it starts, and numbers may be read and written only after that.
    explicit GlSurface(Kind kind, const std::string& title, int depthBits = kDepthBits,
                       const std::function<void()>& whileDriverLoads = {});
    ~GlSurface() { Close(); }
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* Handle() const { return window_; }

private:
    void Open(Kind kind, const std::string& title, int depthBits, const std::function<void()>& whileDriverLoads);
    // None when the platform cannot share a context.
    Graphics::SideContext OpenSide();
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SDL_Window* sideWindow_ = nullptr;
    void* sideContext_ = nullptr;
};
