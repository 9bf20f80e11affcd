#pragma once
// The pixel work that readies a picture for the graphics card. It touches no GL, so it may run on any thread.

#include <vector>

#include "engine/render/Image.h"

// Colours multiplied by their alpha, as the renderer blends them.
Image Premultiplied(Image image);
// The picture at the bottom left of a cell, with `margin` texels around it and its edges drawn out to fill the cell.
Image Padded(const Image& image, Vec2Int cellSize, int margin);
// The image and each of its halvings after it, `count` in all.
std::vector<Image> MipLevels(Image image, int count);
