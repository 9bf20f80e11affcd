/*
 * Deals 1 damage to each enemy on the board when a friendly creature dies.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A plant's death hurts every enemy.
class Item_CharonsAshes final : public Relic {
    static constexpr int kDamage = 1;

    void OnAdd() override { Listen<GameEventMessage::OnCardKilled>(&Item_CharonsAshes::OnKilled); }

    void OnKilled(Shared<GameEventMessage::OnCardKilled> message) {
        const auto board = GridManager::Instance();
        if (!board || !IsPlant(message->deadCard)) return;
        // The loop walks a list of its own, taken before the first hit, so deaths that the damage
        // causes do not alter it.
        const auto enemies = board->GetAllEnemyCardDriver();
        for (const auto& enemy : enemies) enemy->Hurt(kDamage);
        if (!enemies.empty()) TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_CharonsAshes);

} // namespace Game::ITEM::Logic
