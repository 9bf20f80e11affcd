#pragma once
// The base of the relics that make the battle's cards cheaper. The passes that they add belong to the cards.

#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

class CostRelic : public Relic {
protected:
    virtual void Discount(CardData& data) = 0;

    void ApplyToBattle();
    // On the piles and the hand, whose shown costs follow. Nothing outside a battle.
    static void ChangeCosts(const std::function<void(CardData&)>& change);
};

} // namespace Game::ITEM::Logic
