/*
 * Switches off the upper health limit of friendly plants while the relic is held.
 */
#include "game/cards/deck/FriendlyPlantStatModifier.h"
#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// Plants can be healed past their maximum.
class Item_LeafGreenHeart final : public Relic {
    void OnAdd() override { GameGloabalState::IgnoreFriendlyHealthUpperLimit = true; }

    void OnRemove() override {
        GameGloabalState::IgnoreFriendlyHealthUpperLimit = false;
        // The extra health ends with the relic: a plant at 12 of 10 goes back to 10.
        FriendlyPlantStatModifier::ClampAllFriendlyPlantsHealthToMax();
    }
};
REGISTER_RELIC(Item_LeafGreenHeart);

} // namespace Game::ITEM::Logic
