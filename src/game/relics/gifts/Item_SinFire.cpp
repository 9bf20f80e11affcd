#include "game/relics/gifts/PickingRelic.h"

namespace Game::ITEM::Logic {

// Burns three cards out of the deck.
class Item_SinFire final : public PickingRelic {
    static constexpr int RemoveCountOnAcquire = 3;

    Routine OnAcquire() override {
        const int count = std::min(RemoveCountOnAcquire, Count(DeckCards()));
        return OfferRemoval(count, fmt::format("选择 {} 张卡牌删除", count));
    }
};
REGISTER_RELIC(Item_SinFire);

} // namespace Game::ITEM::Logic
