#pragma once
// Who acts when in a resolution: quick plants, enemies, the other plants, slow plants. Within each group the lanes go
// from left to right and the front card of a lane goes first.

#include <vector>

#include "engine/core/Ref.h"
#include "game/cards/CardsFwd.h"

class GridManager;

// A plant that is both quick and slow is listed twice.
std::vector<Ref<CardDriver>> ActingOrder(const GridManager& board);
