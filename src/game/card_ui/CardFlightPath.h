#pragma once
// The randomly bent path of one card flight, in the space of CardTweenPanel. Between two points of the panel's lower
// 800x400 it never leaves that box.

#include "game/effects/Bezier.h"

namespace CardFlightPath {

Bezier IntoPile(Vec2 start, Vec2 end);
Bezier Shuffle(Vec2 start, Vec2 end);

} // namespace CardFlightPath
