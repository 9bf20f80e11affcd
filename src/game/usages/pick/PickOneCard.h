#pragma once
// The pick dialog as skill cards use it: exactly one card, and no way to cancel.

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/cards/AttackData.h"

namespace Game::Cards::Usage {

// Ends when the player has confirmed and `onPicked` has run; at once when there is nothing to pick from, or the
// card has just won the battle.
Routine PickOneCard(std::vector<Shared<Card>> candidates, std::string prompt, Callback<void(Shared<Card>)> onPicked);

} // namespace Game::Cards::Usage
