#pragma once
// What a merge product takes over from the two cards that it was made of.

#include "game/cards/CardsFwd.h"

// Their mergeable skills and, with the right relics, their helpful buffs and their armour.
void InheritFromIngredients(Card& merged, const Card& cardA, const Card& cardB);
