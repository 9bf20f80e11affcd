#include "engine/platform/Offscreen.h"

#include <chrono>

#include "engine/platform/GlSurface.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

Offscreen::Offscreen() : surface_(std::make_unique<GlSurface>(GlSurface::Kind::Hidden, "")) {}

Offscreen::~Offscreen() = default;

int Offscreen::DrawFrame(bool whole) {
    Graphics::DrawFrame(&Target(), whole);
    Graphics::Finish();
    return Graphics::DrawCalls();
}

Image Offscreen::Screenshot(bool whole) {
    DrawFrame(whole);
    Image image = Graphics::ReadBack(Target());
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

double Offscreen::MeasureLayerMs() {
    constexpr int kRounds = 21, kExtraLayers = 4, kPictureSide = 1024;
    constexpr Pixel kTranslucent{200, 160, 120, 128};
    const auto picture = Texture::FromImage(Image(kPictureSide, kPictureSide, kTranslucent));
    const auto time = [&](int layers) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < layers; ++i) Graphics::DrawLayer(*picture, Target());
        Graphics::Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // The difference leaves out what any frame costs, and the median the warming up.
    std::vector<double> costs(kRounds);
    for (double& cost : costs) {
        const double base = time(1);
        cost = (time(1 + kExtraLayers) - base) / kExtraLayers;
    }
    std::ranges::sort(costs);
    return costs[kRounds / 2];
}

const Texture& Offscreen::Target() {
    if (!target_ || target_->Size() != Screen::Size())
        target_ = Texture::CreateTarget(Screen::Width(), Screen::Height());
    return *target_;
}
