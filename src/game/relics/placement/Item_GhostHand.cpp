#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A placed card is shielded for this turn.
class Item_GhostHand final : public Relic {
    void OnAdd() override { Listen<GameEventMessage::OnCardDisplay>(&Item_GhostHand::OnPlaced); }

    void OnPlaced(Shared<GameEventMessage::OnCardDisplay> message) {
        message->targetCard->SkillManager->AddCardBuff("BufferTemp", 1);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_GhostHand);

} // namespace Game::ITEM::Logic
