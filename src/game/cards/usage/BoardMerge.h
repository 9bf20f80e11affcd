#pragma once
// Merging a card onto one that stands on the board, by the run's formulas. Outside a run nothing merges.

#include "engine/core/Ref.h"
#include "game/cards/CardsFwd.h"

class CardGrid;

namespace Game::Cards::Usage::BoardMerge {

bool IsPossible(const Ref<CardGrid>& grid, const Ref<Card>& played);
// The card that the merge would give, or none. Neither ingredient changes.
Shared<Card> Product(const Ref<CardGrid>& grid, const Ref<Card>& played);
// Puts the product on the cell. Neither ingredient goes to a pile.
void Apply(const Ref<CardGrid>& grid, const Ref<CardDriver>& played, const Shared<Card>& product);

} // namespace Game::Cards::Usage::BoardMerge
