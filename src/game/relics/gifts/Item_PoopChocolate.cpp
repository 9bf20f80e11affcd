/*
 * Doubles the maximum before the current value, so the new value has room: with a maximum of 50
 * raised to 100, 40 can become 80.
 */
#include "game/relics/Relic.h"
#include "game/run/RogueManager.h"

namespace Game::ITEM::Logic {

// Doubles sanity and its maximum.
class Item_PoopChocolate final : public Relic {
    static constexpr int kFactor = 2;

    Routine OnAcquire() override {
        PlayerData& player = *RogueManager::Instance()->player->data;
        player.SetMaxHealth(player.MaxHealth() * kFactor);
        player.SetHealth(player.Health() * kFactor);
        co_return;
    }
};
REGISTER_RELIC(Item_PoopChocolate);

} // namespace Game::ITEM::Logic
