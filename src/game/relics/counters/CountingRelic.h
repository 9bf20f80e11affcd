#pragma once
// The base of the relics that count something towards a sun. The count is the relic's own counter, shown on its icon.

#include "game/battle/BattleManager.h"
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

class CountingRelic : public Relic {
protected:
    void CountTowardsSun(int required) const {
        item->SetCounter(item->Counter() + 1);
        if (item->Counter() < required) return;
        item->SetCounter(0);
        if (const auto battle = BattleManager::Instance()) battle->AddSunCount(1);
        TriggerEffectFeedback();
    }
};

} // namespace Game::ITEM::Logic
