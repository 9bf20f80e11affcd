/*
 * Draws one name, matches it to a card type in any letter case, and adds that card to the
 * inventory pile; an unknown name only leaves a warning.
 */
#include "game/events/effects/EF_DeckAddCardRandom.h"

#include "game/cards/deck/DeckUtils.h"

void Game::Events::Effects::EF_DeckAddCardRandom::Execute(Player&, const CustomAttribute& attribute) {
    const auto name = DrawName(attribute);
    if (!name) return;
    if (const auto type = FromNameInAnyCase<CardType>(*name))
        return DeckUtils::AddCardToDeck(*type, DeckPileType::InventoryPile);
    Log::Warning("[EF_DeckAddCardRandom] 无法解析卡牌类型: {}", *name);
}
