#include "game/cards/deck/DeckUtils.h"
#include "game/relics/gifts/PickingRelic.h"
#include "game/run/RogueManager.h"

namespace Game::ITEM::Logic {

// Offers a pack of cards, any number of which join the deck.
class Item_CardPak final : public PickingRelic {
    static constexpr int kPackSize = 18;

    Routine OnAcquire() override {
        CardList pack;
        for (const auto& config : RogueManager::Instance()->GetRandomCardDatas(CardAccess::CardPak, kPackSize)) {
            pack.push_back(CardFactory::CreateCard(config));
        }
        return Offer(pack, SortType::ByRarity, 0, Count(pack), "选择任意张卡牌加入到牌库",
                     [](const CardList& picks) { DeckUtils::AddCardsToDeck(picks, DeckPileType::InventoryPile); });
    }
};
REGISTER_RELIC(Item_CardPak);

} // namespace Game::ITEM::Logic
