#pragma once
// What creature skills ask of the board and do to it. The lists hold living cards, row by row from the player's side,
// and are empty outside a battle.

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/cards/CardsFwd.h"

namespace Game::Cards::Skill {

using Drivers = std::vector<Ref<CardDriver>>;

Drivers AllCards();
Drivers CardsOfSide(bool isEnemy);
inline Drivers Enemies() { return CardsOfSide(true); }
inline Drivers Friends() { return CardsOfSide(false); }
// The card itself is among its allies.
Drivers AlliesOf(const Card& card);
Drivers OpponentsOf(const Card& card);
// Those of the cards that stand on the eight cells around a cell, or elsewhere in its column. None for no cell.
Drivers Around(const Ref<CardGrid>& cell, Drivers cards);
Drivers InColumnOf(const Ref<CardGrid>& cell, Drivers cards);
// The empty cells above, below, left and right of a cell.
std::vector<Ref<CardGrid>> FreeCellsBeside(const Ref<CardGrid>& cell);
// None for an empty list.
Ref<CardDriver> PickAny(const Drivers& cards);

// The card that dealt the hit, if it still stands alive on the board.
Ref<CardDriver> BattleAttacker(const AttackData& attack);
// Hurts each card with a copy of the hit. One that a chain of deaths has taken meanwhile is passed over.
void HurtAll(const Drivers& cards, const AttackData& hit);
// Gives a buff to those of the cards that are still alive.
void GiveAll(const Drivers& cards, const std::string& buff, int layers);

bool IsHeavy(const Ref<CardDriver>& driver);
// Moves a card onto a cell, whose occupant takes the cell that it left.
void SwapInto(Ref<CardGrid> cell, const Ref<CardDriver>& mover);
// Kills a card without a killer, unless it has left the board.
Routine Perish(Ref<CardDriver> driver);

} // namespace Game::Cards::Skill
