#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// Friendly cards act twice in a battle's first turn.
class Item_NewLeaf final : public Relic {
    void OnAdd() override { GameGloabalState::FriendlyCardFirstTurnExtraActionEnabled = true; }

    void OnRemove() override { GameGloabalState::FriendlyCardFirstTurnExtraActionEnabled = false; }
};
REGISTER_RELIC(Item_NewLeaf);

} // namespace Game::ITEM::Logic
