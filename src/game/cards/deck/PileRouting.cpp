/*
 * Files a card that leaves the battle in the exhaust or the discard pile, by its kind and tags.
 * Two kinds come back: a looping creature passes through the exhaust pile to the discard pile when
 * the next resolution starts, and a loyal card goes from the discard pile to the hand at the start
 * of the next turn. Both returns check that the card is still where it was filed.
 */
#include "game/cards/deck/PileRouting.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeckManager.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/cards/Card.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/skill/Tags.h"
#include "game/services/messages/EventDefine_Game.h"

namespace {

constexpr float kFlightDelay = 0.3f;

// Moves a looping card from the exhaust pile to the discard pile when the next resolution starts. It sits beside the
// deck manager, so a battle that ends first takes it along.
class LoopReturn final : public Component {
public:
    explicit LoopReturn(Shared<Card> card) : card_(std::move(card)) {
        EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>({this, &LoopReturn::Return});
    }

private:
    Routine Return() {
        const auto deck = Object()->Get<DeckManager>();
        // The card's state is reset only if the move succeeded; a card that has left the exhaust
        // pile by then is left alone.
        if (deck->MoveCardFromExhaustToDiscard(card_)) deck->ResetReturnedUnitCardState(card_);
        // One return per filing: the component goes away after the first event, moved or not.
        DestroyComponent();
        return nullptr;
    }

    Shared<Card> card_;
};

void ScheduleReturnToHandNextTurn(const Ref<DeckManager>& deck, const Shared<Card>& card) {
    const auto battle = BattleManager::Instance();
    const auto hand = HandManager::Instance();
    if (!battle || !hand || !deck->discardPile) {
        Log::Warning("[CardDriver] Failed to schedule Loyalty return to hand.");
        return;
    }
    // The task holds the hand and the pile by Ref and tests them again when it runs, as either may
    // be gone by then. Joining the hand depends on the removal, so a card drawn or moved in the
    // meantime is not put in two places.
    battle->TodoInTheNextTurnOfStart.Add([hand, discardPile = deck->discardPile, card] {
        if (hand && discardPile && discardPile->RemoveCard(card)) hand->StartRoutine(hand->JoinCardCoroutine(card));
    });
}

void Fly(const Shared<Card>& card, Vec3 worldPosition, Vec2 pile) {
    if (const auto panel = CardTweenPanel::Instance())
        panel->CardEnterPileTween(card, worldPosition, pile, kFlightDelay);
}

} // namespace

bool RouteLeavingCard(const Shared<Card>& card, Vec3 worldPosition) {
    const auto deck = DeckManager::Instance();
    const CardSkillManager& skills = *card->SkillManager;
    const bool loops = card->cardData->IsFriendlyCreature() && skills.IsContainsSkill<CS_Loop>();
    if (!deck) {
        if (loops) Log::Warning("[CardDriver] Failed to schedule Loop return to discard.");
        return false;
    }

    // Must come before the creature test below, which would exhaust the card without arranging its
    // return.
    if (loops) {
        Fly(card, worldPosition, CardTweenPanel::ExhaustPilePos);
        deck->PutCardIntoExhaustPile(card);
        deck->Object()->Add<LoopReturn>(card);
        return true;
    }
    // No flight is started here, and false leaves the card to its death animation.
    if (card->cardData->IsCreature() || skills.IsContainsSkill<TAG_Exhaust>() || skills.IsContainsSkill<TAG_Void>()) {
        deck->PutCardIntoExhaustPile(card);
        return false;
    }
    Fly(card, worldPosition, CardTweenPanel::DiscardPilePos);
    deck->PutCardIntoDiscardPile(card);
    if (skills.IsContainsSkill<TAG_Loyalty>()) ScheduleReturnToHandNextTurn(deck, card);
    return true;
}
