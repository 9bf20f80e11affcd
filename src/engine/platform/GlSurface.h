#pragma once
// An SDL window with an OpenGL context, and Graphics started on it, with a hidden second context that shares the
// first one's textures, for the drawing's own thread. It owns them all; only one may exist at a time.

#include <string>

#include "engine/render/Graphics.h"

struct SDL_Window;

class GlSurface {
public:
    enum class Kind { OnDisplay, Hidden };
    // What the drawing needs, and what a window asks for. A display may give more; one that gives less is reported.
    static constexpr int kDepthBits = 24;

    // Throws std::runtime_error, naming the cause. A hidden surface has exactly the depth bits asked for.
    GlSurface(Kind kind, const std::string& title, int depthBits = kDepthBits);
    ~GlSurface() { Close(); }
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* Handle() const { return window_; }

private:
    void Open(Kind kind, const std::string& title, int depthBits);
    // None when the platform cannot share a context.
    Graphics::SideContext OpenSide();
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SDL_Window* sideWindow_ = nullptr;
    void* sideContext_ = nullptr;
};
