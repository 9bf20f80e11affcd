#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// Whoever is poisoned gets one more layer.
class Item_Symbiote final : public Relic {
    void OnAdd() override { ++GameGloabalState::GlobalExtraVenomLayerOnGain; }

    void OnRemove() override { --GameGloabalState::GlobalExtraVenomLayerOnGain; }
};
REGISTER_RELIC(Item_Symbiote);

} // namespace Game::ITEM::Logic
