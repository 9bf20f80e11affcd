#pragma once
// What the player can do in a turn, short of ending it.

#include <vector>

#include "engine/core/Ref.h"
#include "game/cards/CardsFwd.h"

class CardGrid;

// A card of the hand played on a cell, or a card of the board dragged to one.
struct Move {
    Ref<CardDriver> card;
    Ref<CardGrid> cell;
};

// As the cards' own usages judge them. A card with two targets is listed by its first.
std::vector<Move> LegalMoves();
// What the picked card accepts once its first target is chosen; nothing for a card with one target.
std::vector<Ref<CardGrid>> SecondTargets(const Card& picked, const Ref<CardGrid>& first);
