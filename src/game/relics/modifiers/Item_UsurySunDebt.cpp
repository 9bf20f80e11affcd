#include "game/relics/Relic.h"
#include "game/run/GameGloabalState.h"

namespace Game::ITEM::Logic {

// One sun less each turn, until a battle is won.
class Item_UsurySunDebt final : public Relic {
    void OnAdd() override {
        --GameGloabalState::FriendlySunPerTurnBonus;
        RemoveAtNextWin();
    }

    void OnRemove() override {
        Relic::OnRemove();
        ++GameGloabalState::FriendlySunPerTurnBonus;
    }
};
REGISTER_RELIC(Item_UsurySunDebt);

} // namespace Game::ITEM::Logic
