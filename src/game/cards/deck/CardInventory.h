#pragma once
// The run's deck. It shares its list with the player's saved data; entries are told apart by identity.

#include <functional>

#include "engine/core/Signal.h"
#include "game/cards/CardData.h"

class CardInventory final : public Tracked {
public:
    using Replacer = std::function<Shared<CardData>(const Shared<CardData>&)>;

    // Uses that very list from now on.
    void Init(Shared<CardDataList> cards);
    const CardDataList& CardList() const { return *cards_; }

    // None adds nothing.
    void AddCard(Shared<CardData> data);
    void AddCard(const Shared<const CardConfig>& config);
    void RemoveCard(Shared<CardData> card);
    void RemoveCardsByReference(CardDataList cards);
    // Each entry of that type gives its place to the replacer's answer, unless that is none. Returns how many did.
    int ReplaceCards(CardType sourceType, const Replacer& replacer);

    // New cards on the deck's own data: what they change, the deck keeps.
    std::vector<Shared<Card>> GetCard() const;
    // New cards on clones, for a battle.
    std::vector<Shared<Card>> GetCardClone() const;

    Signal<const CardDataList&> OnInventoryChange;

private:
    Shared<CardDataList> cards_ = MakeShared<CardDataList>();
};
