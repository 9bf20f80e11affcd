#pragma once
// An SDL window with an OpenGL context, and Graphics started on it. It owns all three; only one may exist at a time.

#include <string>

struct SDL_Window;

class GlSurface {
public:
    enum class Kind { OnDisplay, Hidden };

    // Throws std::runtime_error, naming the cause.
    GlSurface(Kind kind, const std::string& title);
    ~GlSurface() { Close(); }
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* Handle() const { return window_; }

private:
    void Open(Kind kind, const std::string& title);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
