#pragma once
// What events do to cards that are already in the run's deck. The cards passed in share the deck's own data.

#include <string>
#include <vector>

#include "game/cards/CardsFwd.h"

namespace DeckChanges {

using Cards = std::vector<Shared<Card>>;

// Every status card, in the order of the definition table.
std::vector<Shared<CardConfig>> Curses();

// Flies pictures of the cards to the deck.
void Show(const Cards& cards);
// Tells the deck's listeners, and shows the cards.
void Announce(const Cards& cards);

void AddTag(const Shared<Card>& card, const std::string& skillName, int costDelta);
// One point of health, and twice the attack.
void MakeFragile(const Shared<Card>& card);
// Each gives its place to another card of its kind, if there is one. Returns the new cards.
Cards Transform(const Cards& cards);

} // namespace DeckChanges
