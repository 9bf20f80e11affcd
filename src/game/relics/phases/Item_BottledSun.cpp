/*
 * Adds two sun through the battle manager when a battle's initial turn starts.
 */
#include "game/battle/BattleManager.h"
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A battle starts with more sun.
class Item_BottledSun final : public Relic {
    static constexpr int kSun = 2;

    // The handler needs nothing from the message, so it takes no argument.
    void OnAdd() override { Listen<GameEventMessage::OnInitialTurnStart>(&Item_BottledSun::OnFirstTurn); }

    void OnFirstTurn() {
        Log::Info("BottleAddSun");
        BattleManager::Instance()->AddSunCount(kSun);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_BottledSun);

} // namespace Game::ITEM::Logic
