/*
 * Stops an enemy's move by clearing `canMove` while the move is still only an attempt.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A chilled enemy may fail to move.
class Item_FrostShard final : public Relic {
    static constexpr float CancelMoveChance = 0.5f;

    void OnAdd() override { Listen<GameEventMessage::OnCardMoveAttempt>(&Item_FrostShard::OnMoveAttempt); }

    void OnMoveAttempt(Shared<GameEventMessage::OnCardMoveAttempt> message) {
        const Card& mover = *message->movingCard;
        // A move that is already refused costs no roll and shows no feedback. One layer of ice
        // counts as much as five.
        if (!message->canMove || !mover.IsEnemy() || mover.SkillManager->GetbuffLayer("Buff_Ice") <= 0) return;
        if (!Chance(CancelMoveChance)) return;
        message->canMove = false;
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_FrostShard);

} // namespace Game::ITEM::Logic
