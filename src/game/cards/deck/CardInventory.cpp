/*
 * Edits the deck's shared list in place, so whoever handed that list to Init sees the same
 * changes. Changes made through these methods end with OnInventoryChange, which carries the whole
 * list.
 */
#include "game/cards/deck/CardInventory.h"

#include "engine/core/Lists.h"
#include "game/cards/CardFactory.h"

// The list must not be null, as it is dereferenced at once for the signal.
void CardInventory::Init(Shared<CardDataList> cards) {
    cards_ = std::move(cards);
    OnInventoryChange.Invoke(*cards_);
}

void CardInventory::AddCard(Shared<CardData> data) {
    if (!data) return;
    cards_->push_back(std::move(data));
    OnInventoryChange.Invoke(*cards_);
}

void CardInventory::AddCard(const Shared<const CardConfig>& config) {
    AddCard(CardFactory::CreateCardDataFromConfig(config));
}

void CardInventory::RemoveCard(Shared<CardData> card) {
    RemoveFirst(*cards_, card);
    OnInventoryChange.Invoke(*cards_);
}

// Taken by value, so a caller may pass the deck's own list without it shrinking during the
// comparison.
void CardInventory::RemoveCardsByReference(CardDataList cards) {
    const auto removed = std::erase_if(*cards_, [&](const auto& entry) { return Contains(cards, entry); });
    if (removed > 0) OnInventoryChange.Invoke(*cards_);
}

int CardInventory::ReplaceCards(CardType sourceType, const Replacer& replacer) {
    if (!replacer) return 0;
    int count = 0;
    // Replacing in place keeps the deck's order. The replacer must not add or remove cards, which
    // would invalidate this loop.
    for (auto& entry : *cards_) {
        if (entry->CardType != sourceType) continue;
        if (auto replacement = replacer(entry)) {
            entry = std::move(replacement);
            ++count;
        }
    }
    if (count > 0) OnInventoryChange.Invoke(*cards_);
    return count;
}

std::vector<Shared<Card>> CardInventory::GetCard() const {
    std::vector<Shared<Card>> cards;
    for (const auto& entry : *cards_) cards.push_back(CardFactory::CreateCard(entry));
    return cards;
}

std::vector<Shared<Card>> CardInventory::GetCardClone() const {
    std::vector<Shared<Card>> cards;
    for (const auto& entry : *cards_) cards.push_back(CardFactory::CreateCard(entry->Clone()));
    return cards;
}
