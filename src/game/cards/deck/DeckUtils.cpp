/*
 * Turns a card type, a config or a finished card into a card filed in the run's deck or in a
 * battle pile, then shows its flight there. The overloads narrow down to the ones that take
 * finished cards, which file through AddToPile first and then ask CardTweenPanel for the flight.
 * The flight is display only: with no panel, the cards are filed all the same.
 */
#include "game/cards/deck/DeckUtils.h"

#include "engine/core/Log.h"
#include "game/battle/DeckManager.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/run/RogueManager.h"

namespace {

// Null when the type yields no data. The failure is logged here, so callers just skip a null.
Shared<Card> NewCard(CardType type) {
    auto data = CardFactory::CreateCardData(type);
    if (!data) Log::Error("[DeckUtils] Failed to create card data for {}", type);
    return data ? CardFactory::CreateCard(std::move(data)) : nullptr;
}

Shared<Card> NewCard(const Shared<const CardConfig>& config) {
    if (!config) Log::Error("[DeckUtils] Failed to create card data from config");
    return config ? CardFactory::CreateCard(config) : nullptr;
}

// The deck keeps the card's data, not the Card. That data stays shared with the card, so later
// changes to it reach the deck too.
bool AddToInventory(const Card& card) {
    const auto run = RogueManager::Instance();
    const auto inventory = run && run->player ? run->GetPlayerCardInventory() : nullptr;
    if (!inventory) {
        Log::Error("[DeckUtils] Player inventory is not available");
        return false;
    }
    inventory->AddCard(card.cardData);
    return true;
}

// The pointer to member lets one function serve both piles: it is applied to the current deck
// manager, and the pile is checked after the manager itself. The name is for the log alone.
bool AddToBattlePile(const Shared<Card>& card, Ref<CardPileDisplayer> DeckManager::* pile, const char* pileName) {
    const auto deck = DeckManager::Instance();
    if (!deck || !(*deck.*pile)) {
        Log::Error("[DeckUtils] {} pile is not available", pileName);
        return false;
    }
    (*deck.*pile)->PushCardFromBottom(card);
    return true;
}

// True when the card was filed. The inventory needs a run with a player, the other two piles need
// a deck manager; where these are absent, the error is logged and the answer is false.
bool AddToPile(const Shared<Card>& card, DeckPileType type) {
    if (!card) {
        Log::Warning("[DeckUtils] Card is null");
        return false;
    }
    switch (type) {
        case DeckPileType::InventoryPile: return AddToInventory(*card);
        case DeckPileType::DrawPile: return AddToBattlePile(card, &DeckManager::drawPile, "Draw");
        case DeckPileType::DiscardPile: return AddToBattlePile(card, &DeckManager::discardPile, "Discard");
    }
    // Reached only by a value that none of the cases names.
    Log::Error("[DeckUtils] Unsupported deck pile type: {}", type);
    return false;
}

// Where the flight ends on screen. The inventory is the fallback, so it has no case of its own.
Vec2 AnchorOf(DeckPileType type) {
    switch (type) {
        case DeckPileType::DrawPile: return CardTweenPanel::DrawPilePos;
        case DeckPileType::DiscardPile: return CardTweenPanel::DiscardPilePos;
        default: return CardTweenPanel::InventoryPilePos;
    }
}

} // namespace

void DeckUtils::AddCardToDeck(CardType cardType, DeckPileType type) {
    if (const auto card = NewCard(cardType)) AddCardToDeck(card, type);
}

void DeckUtils::AddCardToDeck(const Shared<const CardConfig>& config, DeckPileType type) {
    if (const auto card = NewCard(config)) AddCardToDeck(card, type);
}

void DeckUtils::AddCardToDeck(const Shared<Card>& card, DeckPileType type) { AddCardsToDeck({card}, type); }

void DeckUtils::AddCardsToDeck(Cards cards, DeckPileType type) {
    // Nulls go first because the panel receives this same list. They leave without the warning
    // that AddToPile would log.
    std::erase(cards, nullptr);
    for (const auto& card : cards) AddToPile(card, type);
    if (const auto panel = CardTweenPanel::Instance()) panel->CardEnterPileTween(cards, AnchorOf(type));
}

void DeckUtils::AddCardToDeck(CardType cardType, Vec3 startWorldPos, DeckPileType type, float wait) {
    if (const auto card = NewCard(cardType)) AddCardToDeck(card, startWorldPos, type, wait);
}

void DeckUtils::AddCardToDeck(const Shared<const CardConfig>& config, Vec3 startWorldPos, DeckPileType type,
                              float wait) {
    if (const auto card = NewCard(config)) AddCardToDeck(card, startWorldPos, type, wait);
}

void DeckUtils::AddCardToDeck(const Shared<Card>& card, Vec3 startWorldPos, DeckPileType type, float wait) {
    // A card that could not be filed gets no flight.
    if (!AddToPile(card, type)) return;
    if (const auto panel = CardTweenPanel::Instance())
        panel->CardEnterPileTween(card, startWorldPos, AnchorOf(type), wait);
}

void DeckUtils::AddCardsToDeck(Cards cards, Vec3 startWorldPos, DeckPileType type) {
    std::erase(cards, nullptr);
    for (const auto& card : cards) AddToPile(card, type);
    if (const auto panel = CardTweenPanel::Instance()) panel->CardEnterPileTween(cards, startWorldPos, AnchorOf(type));
}

// Files nothing. The skill is added through each card's own SkillManager, and the flight to the
// inventory pile merely shows which cards gained it.
void DeckUtils::AddSkillToCards(Cards cards, const std::string& skillName, bool isMergeable) {
    std::erase(cards, nullptr);
    for (const auto& card : cards) card->SkillManager->AddCardSkill(skillName, isMergeable);
    if (const auto panel = CardTweenPanel::Instance())
        panel->CardEnterPileTween(cards, CardTweenPanel::InventoryPilePos);
}
