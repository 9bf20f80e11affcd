/*
 * Lets a relic's behaviour reach its icon and its owner, and does nothing when the relic or the
 * run is gone.
 */
#include "game/run/ItemLogic.h"

#include "game/run/Player.h"
#include "game/run/RogueManager.h"

namespace Game::ITEM::Logic {

void ItemLogic::TriggerEffectFeedback() const {
    if (item) item->TriggerEffectFeedback();
}

void ItemLogic::RemoveSelf() const {
    const auto run = RogueManager::Instance();
    if (item && run && run->player) run->player->RemoveItem(item->type);
}

} // namespace Game::ITEM::Logic
