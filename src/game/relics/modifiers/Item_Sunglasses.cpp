/*
 * Shifts two shared bonuses when gained and shifts them back by the same amounts when lost, so
 * whatever else was added to them stays.
 */
#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// More cards each turn, and less room for them.
class Item_Sunglasses final : public Relic {
    static constexpr int ExtraDrawPerTurn = 1;
    static constexpr int HandSizePenalty = -2;

    void OnAdd() override {
        GameGloabalState::FriendlyExtraDrawPerTurn += ExtraDrawPerTurn;
        GameGloabalState::FriendlyMaxHandSizeBonus += HandSizePenalty;
    }

    void OnRemove() override {
        GameGloabalState::FriendlyExtraDrawPerTurn -= ExtraDrawPerTurn;
        // Subtracting -2 gives the two places back.
        GameGloabalState::FriendlyMaxHandSizeBonus -= HandSizePenalty;
    }
};
REGISTER_RELIC(Item_Sunglasses);

} // namespace Game::ITEM::Logic
