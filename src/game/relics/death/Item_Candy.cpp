/*
 * Answers a friendly creature's death by healing one random plant on the board by 2. With no plant
 * there, it stops before the pick, which needs a list with something in it.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A plant's death heals a random plant.
class Item_Candy final : public Relic {
    static constexpr int HealAmount = 2;

    void OnAdd() override { Listen<GameEventMessage::OnCardKilled>(&Item_Candy::OnKilled); }

    void OnKilled(Shared<GameEventMessage::OnCardKilled> message) {
        const auto plants = PlantsOnBoard();
        if (!IsPlant(message->deadCard) || plants.empty()) return;
        Random().Pick(plants)->Heal(HealAmount);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_Candy);

} // namespace Game::ITEM::Logic
