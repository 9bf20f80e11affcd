#pragma once
// Fits a window that another program opened beside the game onto the screen. A dialog sizes itself to its contents
// and its fonts, and where no window manager keeps it on the screen its buttons may lie beyond the edge.

#include "engine/core/Math.h"

// Once the process's window shows, one larger than `most` is made that size and centred on the screen. True once the
// window has been seen, fitted or not; false while it has not shown yet, or where this cannot be known (not on X).
bool FitWindowOf(int process, Vec2Int most);
