/*
 * Counts each card display whose placement type is not Fusion. The fifth takes the counter from 4
 * to 5, which sets it back to 0 and adds one sun.
 */
#include "game/relics/counters/CountingRelic.h"

namespace Game::ITEM::Logic {

// Every few placements, merges aside, give a sun.
class Item_Scallion final : public CountingRelic {
    static constexpr int kPlacements = 5;

    void OnAdd() override { Listen<GameEventMessage::OnCardDisplay>(&Item_Scallion::OnPlaced); }

    void OnPlaced(Shared<GameEventMessage::OnCardDisplay> message) {
        if (message->placementType != OnCardDisplayPlacementType::Fusion) CountTowardsSun(kPlacements);
    }
};
REGISTER_RELIC(Item_Scallion);

} // namespace Game::ITEM::Logic
