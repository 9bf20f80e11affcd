/*
 * Reads a card type from the attribute and adds that card to the inventory pile; without a type,
 * nothing happens.
 */
#include "game/events/effects/EF_DeckAddCard.h"

#include "game/cards/deck/DeckUtils.h"

void Game::Events::Effects::EF_DeckAddCard::Execute(Player&, const CustomAttribute& attribute) {
    if (const auto type = ValueOf<CardType>(attribute)) DeckUtils::AddCardToDeck(*type, DeckPileType::InventoryPile);
}
