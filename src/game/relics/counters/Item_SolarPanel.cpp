#include "game/relics/counters/CountingRelic.h"

namespace Game::ITEM::Logic {

// Every so many cards drawn give a sun.
class Item_SolarPanel final : public CountingRelic {
    static constexpr int kDraws = 15;

    void OnAdd() override { Listen<GameEventMessage::OnDrawCard>(&Item_SolarPanel::OnDraw); }

    void OnDraw() { CountTowardsSun(kDraws); }
};
REGISTER_RELIC(Item_SolarPanel);

} // namespace Game::ITEM::Logic
