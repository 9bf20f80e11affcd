#pragma once
// The step that the spore cards share.

#include "game/battle/HandManager.h"
#include "game/cards/CardFactory.h"

namespace Game::Cards::Usage {

// New cards, for this battle only and whatever the hand limit.
inline Routine DealSmallShrooms(int count) {
    for (int dealt = 0; dealt < count && HandManager::Instance(); ++dealt) {
        co_await HandManager::Instance()->JoinCardCoroutine(CardFactory::CreateCard(CardType::SmallShroom));
    }
}

} // namespace Game::Cards::Usage
