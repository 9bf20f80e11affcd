#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// Limits the sanity that one hit can take.
class Item_CoralRemains final : public Relic {
    static constexpr int DamageCap = 10;

    void OnAdd() override { GameGloabalState::PlayerSingleHitDamageCap = DamageCap; }

    void OnRemove() override {
        if (GameGloabalState::PlayerSingleHitDamageCap == DamageCap) GameGloabalState::PlayerSingleHitDamageCap = 0;
    }
};
REGISTER_RELIC(Item_CoralRemains);

} // namespace Game::ITEM::Logic
