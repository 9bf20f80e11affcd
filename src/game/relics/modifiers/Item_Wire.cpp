#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// Electricity on a friendly card spreads to one more card.
class Item_Wire final : public Relic {
    void OnAdd() override { ++GameGloabalState::FriendlyElectricitySpreadBonus; }

    void OnRemove() override { --GameGloabalState::FriendlyElectricitySpreadBonus; }
};
REGISTER_RELIC(Item_Wire);

} // namespace Game::ITEM::Logic
