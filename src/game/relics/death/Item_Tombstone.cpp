/*
 * Gives a plant that dies in battle an even chance to move from the exhaust pile to the discard
 * pile, its state reset on the way.
 */
#include "game/battle/DeckManager.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A dead plant that would not return by itself may go to the discard pile, as good as new.
class Item_Tombstone final : public Relic {
    static constexpr float ReturnChance = 0.5f;
    static constexpr float kFlightDelay = 0.3f;

    void OnAdd() override { Listen<GameEventMessage::OnCardKilled>(&Item_Tombstone::OnKilled); }

    void OnKilled(Shared<GameEventMessage::OnCardKilled> message) {
        const auto& card = message->deadCard;
        const auto deck = DeckManager::Instance();
        if (!deck || !message->deadCardDriver || !IsPlant(card)) return;
        // A card with CS_Loop is turned away before the roll, so chance plays no part for it.
        if (card->SkillManager->IsContainsSkill("CS_Loop") || !Chance(ReturnChance)) return;
        deck->ResetReturnedUnitCardState(card);
        deck->MoveCardFromExhaustToDiscard(card);
        // The flight is only for show: without the panel the card has still changed piles. It
        // starts from the dead card's driver, which is why a driver is required above.
        if (const auto flights = CardTweenPanel::Instance()) {
            flights->CardEnterPileTween(card, message->deadCardDriver->Position(), CardTweenPanel::DiscardPilePos,
                                        kFlightDelay);
        }
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_Tombstone);

} // namespace Game::ITEM::Logic
