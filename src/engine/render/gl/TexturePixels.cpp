/*
 * Prepares pixels for upload by premultiplying, padding into a cell and halving into levels, each
 * step returning an image or a list and keeping no state.
 */
#include "engine/render/gl/TexturePixels.h"

#include <algorithm>

namespace {

Image Halved(const Image& image) {
    Image half(std::max(image.Width() / 2, 1), std::max(image.Height() / 2, 1));
    // With a width of 1 there is no right neighbour, so the one column counts twice. An odd last
    // column is dropped: a width of 5 gives 2, from columns 0 to 3.
    const int right = image.Width() > 1 ? 1 : 0;
    for (int y = 0; y < half.Height(); ++y) {
        const Pixel* low = &image.At(0, 2 * y);
        const Pixel* high = &image.At(0, std::min(2 * y + 1, image.Height() - 1));
        Pixel* out = &half.At(0, y);
        for (int left = half.Width(); left > 0; --left, low += 2, high += 2) {
            const auto mean = [=](std::uint8_t Pixel::* channel) {
                return static_cast<std::uint8_t>(
                    (low->*channel + low[right].*channel + high->*channel + high[right].*channel + 2) / 4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

} // namespace

Image Premultiplied(Image image) {
    for (Pixel& pixel : image.Pixels()) {
        if (pixel.a == 255) continue;
        const auto scaled = [&pixel](int channel) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, not 100.
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return image;
}

Image Padded(const Image& image, Vec2Int cellSize, int margin) {
    Image cell(cellSize.x, cellSize.y);
    for (int y = 0; y < cellSize.y; ++y) {
        // With a margin of 8 and 10 rows, cell rows 0 to 7 repeat row 0 and those from 18 on
        // repeat row 9. The cell must be at least as wide as the picture and its margin, or the
        // copy runs past the row.
        const Pixel* from = &image.At(0, std::clamp(y - margin, 0, image.Height() - 1));
        Pixel* row = &cell.At(0, y);
        std::fill_n(row, margin, from[0]);
        std::fill(std::copy_n(from, image.Width(), row + margin), row + cellSize.x, from[image.Width() - 1]);
    }
    return cell;
}

std::vector<Image> MipLevels(Image image, int count) {
    std::vector<Image> levels;
    levels.reserve(count);
    levels.push_back(std::move(image));
    while (std::ssize(levels) < count) levels.push_back(Halved(levels.back()));
    return levels;
}
