#pragma once
// Translates SDL's events into Input's.

#include "engine/core/Math.h"

union SDL_Event;

// `windowSize` is in the window system's units, which on a high-DPI display are larger than pixels.
void InjectInputEvent(const SDL_Event& event, Vec2Int windowSize);
