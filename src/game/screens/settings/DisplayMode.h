#pragma once
// Whether the game fills the screen, and how large its window is when it does not.

#include "engine/core/Math.h"

namespace DisplayMode {

// 16:9 at four fifths of the desktop, but at least 960x540 where that fits.
Vec2Int WindowedSize(Vec2Int desktop);
// Asking for the present mode changes nothing, so a window that the player has resized keeps its size.
void SetFullScreen(bool fullScreen);

} // namespace DisplayMode
