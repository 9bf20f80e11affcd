/*
 * Raises the shared count of extra reward options while the relic is held.
 */
#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// Card rewards offer one more card.
class Item_Doll final : public Relic {
    static constexpr int RewardBonus = 1;

    void OnAdd() override { GameGloabalState::CardRewardOptionBonus += RewardBonus; }

    void OnRemove() override {
        // The floor keeps the bonus from going negative: 1 drops to 0, and 0 stays 0.
        GameGloabalState::CardRewardOptionBonus = std::max(0, GameGloabalState::CardRewardOptionBonus - RewardBonus);
    }
};
REGISTER_RELIC(Item_Doll);

} // namespace Game::ITEM::Logic
