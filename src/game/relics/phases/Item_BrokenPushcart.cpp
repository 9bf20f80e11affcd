#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// The first sanity that a battle would cost is spared.
class Item_BrokenPushcart final : public Relic {
    void OnAdd() override {
        Listen<EventDefine_Game::OnBattleInit>([this] { blockedThisBattle = false; });
        Listen<GameEventMessage::OnPlayerHurt>(&Item_BrokenPushcart::OnPlayerHurt, kFirst);
        ListenInTurn<EventDefine_Game::OnGameWinCoroutine>(&Item_BrokenPushcart::OnWin, kFirst);
    }

    void OnPlayerHurt(Shared<GameEventMessage::OnPlayerHurt> message) {
        if (blockedThisBattle || message->hurtValue <= 0) return;
        blockedThisBattle = true;
        message->hurtValue = 0;
        TriggerEffectFeedback();
    }

    // What the reward room charges is no part of the battle.
    Routine OnWin() {
        blockedThisBattle = true;
        co_return;
    }

    bool blockedThisBattle = false;
};
REGISTER_RELIC(Item_BrokenPushcart);

} // namespace Game::ITEM::Logic
