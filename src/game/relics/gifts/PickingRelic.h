#pragma once
// The base of the relics that have the player pick cards when they are gained. Each offer ends at once when there is
// nothing to pick from.

#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

class PickingRelic : public Relic {
protected:
    using CardList = UICardDisplayManager::CardList;
    using SortType = UICardDisplayManager::SortType;

    static Routine Offer(CardList cards, SortType sort, int least, int most, std::string hint,
                         Callback<void(const CardList&)> onPicked);
    // Gives the skill to deck creatures that lack its class.
    static Routine OfferTag(std::string_view tagClass, const std::string& skillAsset, int most, std::string hint);
    Routine OfferRemoval(int count, std::string hint);

    // Cards on the deck's own data: what changes them changes the deck.
    static CardList DeckCards();
    static CardList DeckCreaturesWithout(std::string_view skillClass);

private:
    void RemoveFromDeck(const CardList& picks);
};

} // namespace Game::ITEM::Logic
