/*
 * Adds five to the player's health as one step of the win sequence.
 */
#include "game/relics/Relic.h"
#include "game/run/RogueManager.h"

namespace Game::ITEM::Logic {

// A win restores sanity.
class Item_BurningBlood final : public Relic {
    static constexpr int kHealth = 5;

    void OnAdd() override { ListenInTurn<EventDefine_Game::OnGameWinCoroutine>(&Item_BurningBlood::OnWin); }

    Routine OnWin() {
        PlayerData& player = *RogueManager::Instance()->player->data;
        player.SetHealth(player.Health() + kHealth);
        TriggerEffectFeedback();
        // Nothing is awaited here, so this `co_return` is what makes the method a coroutine.
        co_return;
    }
};
REGISTER_RELIC(Item_BurningBlood);

} // namespace Game::ITEM::Logic
