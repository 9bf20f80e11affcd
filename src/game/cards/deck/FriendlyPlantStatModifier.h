#pragma once
// Changes that relics make to every friendly creature at once: those of the deck and the battle's copies of them.

#include "game/cards/CardData.h"

class FriendlyPlantStatModifier {
public:
    // The deck, then the hand, the board, the draw pile and the discard pile.
    static CardDataList EnumerateAllFriendlyCreatureCardDatas();
    // Moves maximum health and health together.
    static void RetrofitAllFriendlyPlantsForMaxHpBonusAdded(int delta);
    static void ClampAllFriendlyPlantsHealthToMax();
    // The moments at which a relic could reach new cards, and the fragile pact old ones. Neither changes a card: a
    // bonus is only for the cards owned when it is gained.
    static void ApplyIfFriendlyCreature(CardData& data) {}
    static void RetrofitAllFriendlyPlantsForFragilePactAdded() {}
};
