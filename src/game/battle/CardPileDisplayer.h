#pragma once
// One pile of the battle, which owns its cards. The last entry is the top.

#include <vector>

#include "engine/scene/Component.h"
#include "game/cards/CardsFwd.h"
#include "game/services/seeds/IGameRandom.h"

class CardPileDisplayer final : public Component {
public:
    using Cards = std::vector<Shared<Card>>;

    void InitPile(Cards cards) { cards_ = std::move(cards); }
    Routine InitPileAsync(Cards cards, int batchSizePerFrame);
    // The card becomes the top, whatever the name says.
    void PushCardFromBottom(Shared<Card> card);
    Shared<Card> PopCard();
    void InsertCardAtRandomPosition(Shared<Card> card, IGameRandom& random);
    bool RemoveCard(const Shared<Card>& card);
    void Clear() { cards_.clear(); }

    Cards GetCards() const { return cards_; }
    int CardsCount() const { return static_cast<int>(cards_.size()); }
    bool IsEmpty() const { return cards_.empty(); }

    // Opens the collection view, in an order that gives nothing away unless a relic reveals the draw pile.
    void DisplayCardsUI();

private:
    Cards cards_;
};
