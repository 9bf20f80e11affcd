#include "game/cards/deck/DeckUtils.h"
#include "game/relics/gifts/PickingRelic.h"

namespace Game::ITEM::Logic {

// Removes a card from the deck, and clogs the draw pile of each battle until one is won.
class Item_WitherContract final : public PickingRelic {
    static constexpr int WitherRewardCount = 2;

    Routine OnAcquire() override { return OfferRemoval(1, "选择 1 张卡牌删除"); }

    void OnAdd() override {
        Listen<EventDefine_Game::OnBattleInit>(&Item_WitherContract::AddWithers);
        RemoveAtNextWin();
    }

    void AddWithers() {
        CardList withers;
        for (int i = 0; i < WitherRewardCount; ++i) withers.push_back(CardFactory::CreateCard(CardType::Wither));
        DeckUtils::AddCardsToDeck(withers, DeckPileType::DrawPile);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_WitherContract);

} // namespace Game::ITEM::Logic
