#pragma once
// What the skilled player expects a card to do, from reading its face.

#include "drive/play/skilled/Forecast.h"

// Plants a creature on a free cell, or aims any other card at a cell. A card that the player does not understand
// changes nothing, and so is never worth its sun.
void Imagine(Forecast& board, const Card& card, Spot spot, int sun);
