#pragma once
// Drawing with no display, for screenshots and measurements. It owns the graphics context, and may be made at any
// moment of a headless game. Frames have the size of Screen. Shown, it draws its frames into a window on the display
// and presents them there as the game's window does, so that a measurement counts what the player's frames cost.

#include <memory>

#include "engine/render/Graphics.h"
#include "engine/render/Image.h"

class GlSurface;
class Texture;

class Offscreen {
public:
    // Throws std::runtime_error when there is no OpenGL 3.3. Windows are given depth buffers of different sizes, and
    // the frames are drawn with as many bits as asked for here.
    explicit Offscreen(int depthBits = 24, bool shown = false);
    ~Offscreen();

    // Draws the scene and waits until it is done. Returns the number of draw calls, with those of the captures made
    // since the last frame. A frame that need not be `whole` takes on new pictures as the window does: it leaves them
    // blank until another thread has decoded them, and uploads a few at a time.
    int DrawFrame(bool whole = true);
    // Draws a frame as the window does, checking it as Graphics::DrawCheckedFrame does, and waits until it is done.
    Graphics::FrameCheck DrawCheckedFrame(bool compare);
    // Of a frame drawn as DrawFrame draws it.
    Image Screenshot(bool whole = true);
    // What one more blended, textured full-screen quad costs, in each of that many rounds: over the window's picture
    // when it is shown.
    struct LayerCost {
        double ms = 0;
        // The processor time of all the process's threads, which does not depend on how many cores the renderer
        // spreads the quad over.
        double cpuMs = 0;
    };
    std::vector<LayerCost> MeasureLayer(int rounds);
    // Of all the process's threads, from an arbitrary start.
    static double CpuMs();

private:
    const Texture& Target();
    // Where the frames go: null for the window.
    const Texture* Canvas();

    std::unique_ptr<GlSurface> surface_;
    bool shown_;
    std::shared_ptr<Texture> target_;
    std::shared_ptr<Texture> layer_;
};
