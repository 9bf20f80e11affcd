#include "game/relics/gifts/PickingRelic.h"

namespace Game::ITEM::Logic {

// Up to three creatures of the deck learn to trample.
class Item_Nail final : public PickingRelic {
    static constexpr int kMostPicks = 3;

    Routine OnAcquire() override { return OfferTag("TAG_Trample", "践踏", kMostPicks, "选择3张卡牌添加践踏*"); }
};
REGISTER_RELIC(Item_Nail);

} // namespace Game::ITEM::Logic
