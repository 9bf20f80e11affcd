#pragma once
// What a card is worth to a deck, judged by trying it in an everyday position.

#include <vector>

#include "game/cards/CardsFwd.h"

// About 0 for a card that only just earns its sun and its place in the hand.
float CardValue(const Card& card, const std::vector<Shared<CardData>>& deck);
