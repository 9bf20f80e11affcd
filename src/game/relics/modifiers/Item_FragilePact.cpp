#include "game/cards/deck/FriendlyPlantStatModifier.h"
#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// Keeps a later blessing from working. It changes no card, so no draw offers it.
class Item_FragilePact final : public Relic {
    void OnAdd() override {
        GameGloabalState::FriendlyPlantMaxHealthBonus = 0;
        GameGloabalState::FriendlyPlantFragilePactActive = true;
        if (!GameGloabalState::IsRestoringItemState)
            FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForFragilePactAdded();
        Log::Info("[遗物] 脆身契约：友方植物变为 1 血，攻击力翻倍。");
    }

    void OnRemove() override {
        GameGloabalState::FriendlyPlantMaxHealthBonus = 0;
        GameGloabalState::FriendlyPlantFragilePactActive = false;
        FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForFragilePactAdded();
    }
};
REGISTER_RELIC(Item_FragilePact);

} // namespace Game::ITEM::Logic
