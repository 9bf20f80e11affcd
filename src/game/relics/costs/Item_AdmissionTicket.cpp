#include "game/relics/costs/CostRelic.h"

namespace Game::ITEM::Logic {

// The first card played in a battle costs nothing.
class Item_AdmissionTicket final : public CostRelic {
    void OnAdd() override {
        Listen<EventDefine_Game::BeforeDrawInitialCard>(&Item_AdmissionTicket::Arm, kFirst);
        Listen<EventDefine_Game::OnBattleInit>(&Item_AdmissionTicket::ApplyToBattle, kFirst);
        Listen<GameEventMessage::OnCardUsed>(&Item_AdmissionTicket::OnCardUsed);
        ListenInTurn<EventDefine_Game::OnGameWinCoroutine>(&Item_AdmissionTicket::OnWin, kFirst);
    }

    void OnRemove() override {
        Relic::OnRemove();
        *IsTriggered = true;
    }

    void Discount(CardData& data) override {
        data.SunCostCalculator().AddPass("AdmissionCost", 0,
                                         [used = IsTriggered](int cost) { return *used ? cost : 0; });
    }

    void Arm() {
        *IsTriggered = false;
        ApplyToBattle();
    }

    void OnCardUsed() {
        if (!std::exchange(*IsTriggered, true)) TriggerEffectFeedback();
    }

    Routine OnWin() {
        *IsTriggered = true;
        co_return;
    }

    // Shared with the passes, which stay on the deck's cards after the battle.
    Shared<bool> IsTriggered = MakeShared<bool>(false);
};
REGISTER_RELIC(Item_AdmissionTicket);

} // namespace Game::ITEM::Logic
