#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// Venom no longer wears off, on either side.
class Item_HeFeiShui final : public Relic {
    void OnAdd() override { GameGloabalState::FriendlyVenomLayerPersist = true; }

    void OnRemove() override { GameGloabalState::FriendlyVenomLayerPersist = false; }
};
REGISTER_RELIC(Item_HeFeiShui);

} // namespace Game::ITEM::Logic
