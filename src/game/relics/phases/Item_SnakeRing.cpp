/*
 * Raises the deck's opening draw count by two just before those cards are drawn.
 */
#include "game/battle/DeckManager.h"
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// The opening hand is larger.
class Item_SnakeRing final : public Relic {
    static constexpr int ExtraDraw = 2;

    void OnAdd() override { Listen<EventDefine_Game::BeforeDrawInitialCard>(&Item_SnakeRing::BeforeOpeningDraw); }

    void BeforeOpeningDraw() {
        const auto deck = DeckManager::Instance();
        // Without a deck manager nothing is raised and no feedback shows.
        if (!deck) return;
        deck->InitDrawCount += ExtraDraw;
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_SnakeRing);

} // namespace Game::ITEM::Logic
