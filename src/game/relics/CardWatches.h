#pragma once
// The cards that a relic is listening to. It owns one token a card, to stand as the owner of the subscriptions made
// for that card, so forgetting the card ends them. It keeps no card alive.

#include "engine/core/Ref.h"
#include "game/cards/Card.h"

class CardWatches {
public:
    Shared<Tracked> Add(const Shared<Card>& card) {
        // The cards that survived earlier battles are gone by now.
        std::erase_if(watches_, [](const Watch& watch) { return !watch.card; });
        return watches_.emplace_back(Watch{card, MakeShared<Tracked>()}).token;
    }
    bool Has(const Shared<Card>& card) const {
        return std::ranges::find(watches_, Ref<Card>(card), &Watch::card) != watches_.end();
    }
    void Remove(const Shared<Card>& card) {
        std::erase_if(watches_, [&](const Watch& watch) { return watch.card == card.get(); });
    }
    void Clear() { watches_.clear(); }

private:
    struct Watch {
        Ref<Card> card;
        Shared<Tracked> token;
    };

    std::vector<Watch> watches_;
};
