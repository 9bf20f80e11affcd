#pragma once
// What creature skills hand to the player: sun and cards. Outside a battle they do nothing.
// The sun flies from that card to the counter.

#include "engine/core/Routine.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/CardType.h"

namespace Game::Cards::Skill {

void GainSun(int amount, const Ref<CardDriver>& source);
// A producer's turn: after a beat it glints, pays out and rocks.
Routine ProduceSun(int amount, Ref<CardDriver> producer);

// These two run on the battle's own objects, so a card on its way arrives even if its giver is destroyed.
// Await the handle to wait for the cards.
RoutineHandle DrawCards(int count);
RoutineHandle AddToHand(CardType type);

} // namespace Game::Cards::Skill
