/*
 * Copies an image into an SDL surface, turning it upside down on the way, and saves that as JPEG.
 */
#include "support/Jpeg.h"

#include <SDL_image.h>

#include <cstring>

bool SaveJpeg(const Image& image, const std::string& path) {
    constexpr int kQuality = 90;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    for (int row = 0; row < image.Height(); ++row) {
        // Rows are copied singly because a surface's pitch may be wider than its pixels.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch,
                    &image.At(0, image.Height() - 1 - row), image.Width() * sizeof(Pixel));
    }
    const bool saved = IMG_SaveJPG(surface, path.c_str(), kQuality) == 0;
    SDL_FreeSurface(surface);
    return saved;
}
