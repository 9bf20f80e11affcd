#include "game/relics/gifts/PickingRelic.h"

namespace Game::ITEM::Logic {

// One creature of the deck may become heavy.
class Item_StableStone final : public PickingRelic {
    Routine OnAcquire() override { return OfferTag("TAG_Heavy", "稳重", 1, "选择一张卡牌添加稳重*"); }
};
REGISTER_RELIC(Item_StableStone);

} // namespace Game::ITEM::Logic
