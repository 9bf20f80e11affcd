/*
 * Hears of every killed card and adds 2 money to the run when it was an enemy, so three such
 * deaths bring 6. Friendly deaths bring neither money nor feedback.
 */
#include "game/relics/Relic.h"
#include "game/run/RogueManager.h"

namespace Game::ITEM::Logic {

// Every enemy that leaves the board pays.
class Item_Cola final : public Relic {
    static constexpr int kMoney = 2;

    void OnAdd() override { Listen<GameEventMessage::OnCardKilled>(&Item_Cola::OnKilled); }

    void OnKilled(Shared<GameEventMessage::OnCardKilled> message) {
        if (!message->deadCard->IsEnemy()) return;
        RogueManager::Instance()->AddMoney(kMoney);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_Cola);

} // namespace Game::ITEM::Logic
