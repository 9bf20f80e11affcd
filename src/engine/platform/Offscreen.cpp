#include "engine/platform/Offscreen.h"

#include <SDL.h>

#include <chrono>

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

Image Offscreen::Screenshot(bool whole) {
    // Into the picture of its own even when shown, which can be read back whole.
    Graphics::DrawFrame(&Target(), whole);
    Graphics::Finish();
    Image image = Graphics::ReadBack(Target());
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

std::vector<double> Offscreen::MeasureLayerMs(int rounds) {
    constexpr int kExtraLayers = 4, kPictureSide = 1024;
    constexpr Pixel kTranslucent{200, 160, 120, 128};
    if (!layer_) {
        layer_ = Texture::FromImage(Image(kPictureSide, kPictureSide, kTranslucent));
        Graphics::DrawLayer(*layer_, Canvas());
    }
    const auto time = [&](int layers) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < layers; ++i) Graphics::DrawLayer(*layer_, Canvas());
        Graphics::Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // The difference leaves out what any frame costs.
    std::vector<double> costs(rounds);
    for (double& cost : costs) {
        const double base = time(1);
        cost = (time(1 + kExtraLayers) - base) / kExtraLayers;
    }
    return costs;
}

const Texture* Offscreen::Canvas() { return shown_ ? nullptr : &Target(); }

const Texture& Offscreen::Target() {
    if (!target_ || target_->Size() != Screen::Size())
        target_ = Texture::CreateTarget(Screen::Width(), Screen::Height());
    return *target_;
}
