#pragma once
// The painting operations on plain pixels. Those that change an image return the area that they touched.

#include "engine/render/Image.h"

namespace SketchBoard::Raster {

// Covers the path of a disc that moves between two points, given in pixels. The edge is hard, so that a fill meets it
// without a seam; the canvas is always shown smaller than it is, which smooths it.
PixelRect Sweep(Image& image, Vec2 from, Vec2 to, float radius, Pixel paint);

bool AreColorsSimilar(Color a, Color b);
// Recolours the pixels like the one at `start` that are joined to it side by side.
PixelRect FloodFill(Image& image, Vec2Int start, Pixel paint);

// The picture as large as fits, in the middle of a transparent image of that size.
Image FitInto(const Image& picture, Vec2Int size);

} // namespace SketchBoard::Raster
