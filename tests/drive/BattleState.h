#pragma once
// The battle's part of the driver's `state`.

#include "drive/GameState.h"

// Adds sun, hand, piles, board and the coming wave. Outside a battle it adds nothing.
void DescribeBattle(StateJson& state);
