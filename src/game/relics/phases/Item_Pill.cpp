#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A random plant gains armour at the end of each turn.
class Item_Pill final : public Relic {
    static constexpr int ShieldAmount = 2;

    void OnAdd() override { ListenInTurn<EventDefine_Game::OnBattleEndCoroutine>(&Item_Pill::OnTurnEnd); }

    Routine OnTurnEnd() {
        const auto plants = PlantsOnBoard();
        if (plants.empty()) co_return;
        Random().Pick(plants)->AddDefence(ShieldAmount);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_Pill);

} // namespace Game::ITEM::Logic
