/*
 * Draws frames through a GlSurface of its own, either into a target texture or, when shown, into
 * the window, and waits for the renderer after each one so that timings and pixels are complete.
 * Canvas picks between the two, and Target makes the texture on first use.
 */
#include "engine/platform/Offscreen.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

#include "engine/platform/GlSurface.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

Offscreen::Offscreen(int depthBits, bool shown)
    : surface_(std::make_unique<GlSurface>(shown ? GlSurface::Kind::OnDisplay : GlSurface::Kind::Hidden, "Mirefold",
                                           depthBits)),
      shown_(shown) {
    // Measured frames are not held back to the display's rate.
    if (shown_) SDL_GL_SetSwapInterval(0);
}

// Defined here, where GlSurface is a complete type. Members go in reverse order, so the textures
// let go before the surface closes the context.
Offscreen::~Offscreen() = default;

int Offscreen::DrawFrame(bool whole) {
    if (shown_) {
        // The driver's input is its own: what the display sends is let go, so that it does not pile up.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Graphics::DrawFrame(nullptr, whole);
        SDL_GL_SwapWindow(surface_->Handle());
    } else {
        Graphics::DrawFrame(&Target(), whole);
    }
    Graphics::Finish();
    return Graphics::DrawCalls();
}

Graphics::FrameCheck Offscreen::DrawCheckedFrame(bool compare) {
    Graphics::FrameCheck check = Graphics::DrawCheckedFrame(Canvas(), compare);
    if (shown_) SDL_GL_SwapWindow(surface_->Handle());
    Graphics::Finish();
    return check;
}

Image Offscreen::Screenshot(bool whole) {
    // Into the picture of its own even when shown, which can be read back whole.
    Graphics::DrawFrame(&Target(), whole);
    Graphics::Finish();
    Image image = Graphics::ReadBack(Target());
    // Blending leaves its own alpha in the target; the screenshot is made opaque.
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

// Times one layer, then five, and divides the difference by the four extra: 3 ms and 11 ms give 2
// ms a layer. Noise can make a cost negative, and no rounds give an empty list.
std::vector<Offscreen::LayerCost> Offscreen::MeasureLayer(int rounds) {
    constexpr int kExtraLayers = 4, kPictureSide = 1024;
    constexpr Pixel kTranslucent{200, 160, 120, 128};
    // Made once and drawn before any timing, so that the first use of the texture is not counted
    // in a round.
    if (!layer_) {
        layer_ = Texture::FromImage(Image(kPictureSide, kPictureSide, kTranslucent));
        Graphics::DrawLayer(*layer_, Canvas());
    }
    const auto time = [&](int layers) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuMs();
        for (int i = 0; i < layers; ++i) Graphics::DrawLayer(*layer_, Canvas());
        Graphics::Finish();
        return LayerCost{std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                         CpuMs() - cpuStart};
    };
    // The difference leaves out what any frame costs.
    std::vector<LayerCost> costs(rounds);
    for (LayerCost& cost : costs) {
        const LayerCost base = time(1), more = time(1 + kExtraLayers);
        cost = {(more.ms - base.ms) / kExtraLayers, (more.cpuMs - base.cpuMs) / kExtraLayers};
    }
    return costs;
}

double Offscreen::CpuMs() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

const Texture* Offscreen::Canvas() { return shown_ ? nullptr : &Target(); }

// Made anew when Screen's size has changed, so a reference from an earlier call should not be kept
// across a resize.
const Texture& Offscreen::Target() {
    if (!target_ || target_->Size() != Screen::Size())
        target_ = Texture::CreateTarget(Screen::Width(), Screen::Height());
    return *target_;
}
