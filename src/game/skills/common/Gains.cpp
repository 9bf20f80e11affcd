/*
 * Reaches the battle, the deck and the hand through their singletons, looked up at each call. Card
 * routines are started on the deck or the hand, while ProduceSun runs for whoever awaits it.
 */
#include "game/skills/common/Gains.h"

#include "game/battle/BattleManager.h"
#include "game/battle/DeckManager.h"
#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

void GainSun(int amount, const Ref<CardDriver>& source) {
    if (const auto battle = BattleManager::Instance()) battle->AddSunCount(amount, source->Position());
}

Routine ProduceSun(int amount, Ref<CardDriver> producer) {
    co_await Seconds(0.1f);
    // The producer may have left the board during the short wait, and then it pays no sun.
    if (!IsOnBoard(producer)) co_return;
    GainSun(amount, producer);
    Glint(producer, kSunYellow);
    co_await Wobble(producer);
}

RoutineHandle DrawCards(int count) {
    const auto deck = DeckManager::Instance();
    return deck ? deck->StartRoutine(deck->DrawCards(count)) : RoutineHandle();
}

RoutineHandle AddToHand(CardType type) {
    const auto hand = HandManager::Instance();
    return hand ? hand->StartRoutine(hand->JoinCardCoroutine(CardFactory::CreateCard(type))) : RoutineHandle();
}

} // namespace Game::Cards::Skill
