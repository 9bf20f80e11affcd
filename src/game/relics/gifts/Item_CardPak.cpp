#include "engine/core/Log.h"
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
            if (auto card = TryMake(config)) pack.push_back(std::move(card));
        }
        return Offer(pack, SortType::ByRarity, 0, Count(pack), "选择任意张卡牌加入到牌库",
                     [](const CardList& picks) { DeckUtils::AddCardsToDeck(picks, DeckPileType::InventoryPile); });
    }

    // A definition that cannot be made into a card costs the pack that card, not the whole pack.
    static Shared<Card> TryMake(const Shared<CardConfig>& config) {
        if (!config) return nullptr;
        try {
            return CardFactory::CreateCard(config);
        } catch (const std::exception& error) {
            Log::Warning("[遗物] 卡包：{} 无法制成卡牌，已略过：{}", config->name, error.what());
            return nullptr;
        }
    }
};
REGISTER_RELIC(Item_CardPak);

} // namespace Game::ITEM::Logic
