/*
 * Adds five to the shared maximum health bonus and passes the same change on to the plants already
 * owned.
 */
#include "game/cards/deck/FriendlyPlantStatModifier.h"
#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// The plants that the player has when gaining it are hardier for good.
class Item_VerdantBlessing final : public Relic {
    static constexpr int Bonus = 5;

    void OnAdd() override {
        // While the pact is active, neither the bonus nor the plants are changed.
        if (GameGloabalState::FriendlyPlantFragilePactActive)
            return Log::Info("[遗物] 苍翠祝福：脆身契约生效中，生命加成不叠加。");
        GameGloabalState::FriendlyPlantMaxHealthBonus += Bonus;
        // During a restore only the shared bonus is built up again; the plants are left as they
        // are.
        if (!GameGloabalState::IsRestoringItemState)
            FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForMaxHpBonusAdded(Bonus);
        Log::Info("[遗物] 苍翠祝福：友方植物最大生命 +{}。", Bonus);
    }

    void OnRemove() override {
        GameGloabalState::FriendlyPlantMaxHealthBonus -= Bonus;
        FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForMaxHpBonusAdded(-Bonus);
    }
};
REGISTER_RELIC(Item_VerdantBlessing);

} // namespace Game::ITEM::Logic
