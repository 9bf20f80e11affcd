#include "game/cards/HealData.h"
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// Friendly cards are healed for half as much again, rounded down.
class Item_MixedHerb final : public Relic {
    static constexpr float kFactor = 1.5f;

    void OnAdd() override { Listen<GameEventMessage::BeforeCardHeal>(&Item_MixedHerb::BeforeHeal); }

    void BeforeHeal(Shared<GameEventMessage::BeforeCardHeal> message) {
        HealData& heal = *message->data;
        if (!heal.target || heal.target->IsEnemy()) return;
        heal.value = FloorToInt(static_cast<float>(heal.value) * kFactor);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_MixedHerb);

} // namespace Game::ITEM::Logic
