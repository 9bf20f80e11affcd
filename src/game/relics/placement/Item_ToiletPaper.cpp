/*
 * Gives one layer of power to a plant as it is placed, through the card's own skill manager.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A placed plant gains power.
class Item_ToiletPaper final : public Relic {
    void OnAdd() override { Listen<GameEventMessage::OnCardDisplay>(&Item_ToiletPaper::OnPlaced); }

    void OnPlaced(Shared<GameEventMessage::OnCardDisplay> message) {
        // Other cards get neither power nor feedback.
        if (!IsPlant(message->targetCard)) return;
        message->targetCard->SkillManager->AddCardBuff("Power", 1);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_ToiletPaper);

} // namespace Game::ITEM::Logic
