#pragma once
// Writes pictures as a camera does, with an encoder of its own rather than the game's, which only reads JPEG.

#include <string>

#include "engine/render/Image.h"

// The file's first row is the picture's top, which is the image's last.
bool SaveJpeg(const Image& image, const std::string& path);
