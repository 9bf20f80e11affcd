/*
 * Moves the cards of a battle between the draw, discard and exhaust piles and the hand. The
 * opening pile is shuffled and then arranged so that the wanted first draws lie at its end, which
 * is the top. Init subscribes the turn cycle: the hand is discarded on the battle-start event and
 * new cards are drawn on the battle-end event, with the discard pile shuffled back in when the
 * draw pile is empty. Shuffles and random insertions share battleRandom_, so their order affects
 * the results.
 */
#include "game/battle/DeckManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/skill/Tags.h"
#include "game/run/GameBattleState.h"
#include "game/run/GameGloabalState.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/messages/GameEventMessage.h"
#include "game/services/seeds/GlobalGameRandom.h"
#include "game/services/seeds/RunRandomStreamKeys.h"
#include "game/services/seeds/RunSeedManager.h"
#include "game/services/sound/SoundAt.h"

namespace {

constexpr int kClearHandPriority = 100;
constexpr int kDrawPriority = -1;

constexpr float kShuffleFlyDuration = 0.48f;
constexpr float kShuffleCardSize = 0.2f;
constexpr float kShuffleEndAlpha = 0.2f;
constexpr int kShuffleMaxVisualCardCount = 20;
constexpr float kShuffleVolume = 0.4f;

constexpr float kOverdrawSeconds = 0.2f;
constexpr float kAfterExhaustSeconds = 0.1f;
constexpr float kBeforeDiscardSeconds = 0.2f;
constexpr float kAfterDiscardSeconds = 0.3f;
constexpr float kBeforeDrawSeconds = 0.3f;

using Cards = DeckManager::Cards;

bool IsCreature(const Shared<Card>& card) { return card->cardData->CardClass == CardClass::Creature; }

template <class Tag>
bool Has(const Shared<Card>& card) {
    return card->SkillManager->IsContainsSkill<Tag>();
}

// Takes cards from the top: creatures first, then whatever fills the count.
Cards ExtractOpeningPriorityCards(Cards& source, int count) {
    Cards opening;
    for (const bool creaturesOnly : {true, false}) {
        // Walking down from the top means that an erase does not shift the entries still to be
        // visited. With a count of 3 and, from bottom to top, creature A, spell B, creature C,
        // spell D, the first pass takes C and A, the second takes D, and B stays.
        for (int i = Count(source) - 1; i >= 0 && Count(opening) < count; --i) {
            if (creaturesOnly && !IsCreature(source[i])) continue;
            opening.push_back(source[i]);
            source.erase(source.begin() + i);
        }
    }
    return opening;
}

} // namespace

// A generator exists from the start, so a shuffle made before PrepareBattleRandom still has one to
// use.
DeckManager::DeckManager() : battleRandom_(MakeShared<GlobalGameRandom>()) {}

void DeckManager::PrepareBattleRandom() {
    battleRandom_ = RunSeedManager::CreateRandom(RunRandomStreamKeys::BattleDeck);
}

void DeckManager::Init() {
    // Draws and reshuffles after this use a newly made generator, not the one that shuffled the
    // opening pile.
    PrepareBattleRandom();
    EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>({this, &DeckManager::DiscardAllCardInHand},
                                                                             kClearHandPriority);
    EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>({this, &DeckManager::DrawsCardPerTurn},
                                                                           kDrawPriority);
}

Routine DeckManager::PutCardAsync(Shared<CardInventory> inventory) {
    co_await drawPile->InitPileAsync(OpeningPile(*inventory), InitBuildBatchSize);
}

void DeckManager::PutCard(const CardInventory& inventory) { drawPile->InitPile(OpeningPile(inventory)); }

Cards DeckManager::OpeningPile(const CardInventory& inventory) {
    Cards cards = inventory.GetCardClone();
    ShuffleList(cards);
    ReorderForFirstDraw(cards);
    return cards;
}

void DeckManager::ReorderForFirstDraw(Cards& cards) {
    // Inherent cards are taken out first, so they do not use up places among the InitDrawCount
    // opening cards, and are put back last, on top of them. With InitDrawCount 5 and 2 inherent
    // cards, the first five draws are those 2 and then 3 of the opening cards.
    const Cards inherent = Filtered(cards, Has<TAG_Inherent>);
    std::erase_if(cards, Has<TAG_Inherent>);
    AppendFirstDrawOrder(cards, ExtractOpeningPriorityCards(cards, InitDrawCount));
    AppendFirstDrawOrder(cards, inherent);
}

void DeckManager::AppendFirstDrawOrder(Cards& target, const Cards& source) {
    Cards creatures = Filtered(source, IsCreature);
    Cards others = Filtered(source, std::not_fn(IsCreature));
    // The two kinds are shuffled apart and the creatures appended last, so within one group
    // creatures are drawn before the rest, in random order.
    ShuffleList(creatures);
    ShuffleList(others);
    target.insert(target.end(), others.begin(), others.end());
    target.insert(target.end(), creatures.begin(), creatures.end());
}

void DeckManager::ShuffleList(Cards& cards) { battleRandom_->Shuffle(cards); }

void DeckManager::DrawInitialCard() {
    for (int i = 0; i < InitDrawCount; ++i) DrawSingleCard();
}

void DeckManager::DrawSingleCard() {
    // The draw is only queued here; the card is not in the hand yet when this returns.
    CmdSequenceManager::GlobalSequence()->AppendCmd(DrawSingleCardCoroutine(), Cmd::kUntilEnded, true);
}

Routine DeckManager::DrawCards(int count, Shared<Card> excludedCard) {
    for (int i = 0; i < count; ++i) co_await DrawSingleCardCoroutine(excludedCard);
}

Routine DeckManager::DrawSingleCardCoroutine(Shared<Card> excludedCard) {
    // A queued draw can outlast the room.
    if (!IsAlive()) co_return;
    const auto cardsLeft = [this] { return drawPile->CardsCount() + discardPile->CardsCount(); };
    // Passing over the excluded card leaves the total unchanged, so the count alone would not end
    // the loop; the number of attempts bounds it. One more than the cards left is enough to pass
    // the excluded card and still reach another.
    for (int attempts = cardsLeft() + 1; attempts > 0; --attempts) {
        if (cardsLeft() == 0) {
            Log::Warning("No cards left to draw");
            co_return;
        }
        // The refill happens only when a card is needed, so an empty draw pile can stay empty
        // between draws.
        if (drawPile->IsEmpty()) co_await ShuffDiscardPileToDrawPile();
        const Shared<Card> card = drawPile->PopCard();
        if (!card) co_return;
        // Without an excluded card this holds for the first card popped, and the loop ends in its
        // first round.
        if (card != excludedCard) {
            co_await TakeDrawnCard(card);
            co_return;
        }
        // The excluded card is set aside in the discard pile and can come back with a later
        // reshuffle.
        discardPile->PushCardFromBottom(card);
        // A single card left is the excluded one just put aside, so there is nothing else to draw.
        if (cardsLeft() == 1) co_return;
    }
}

Routine DeckManager::TakeDrawnCard(Shared<Card> card) {
    // A bonus may be negative: with a maximum of 10 and a bonus of -12 the limit is 0, and every
    // drawn card goes to the discard pile.
    const int limit = std::max(0, MaxHandCardCount + GameGloabalState::FriendlyMaxHandSizeBonus);
    if (handManager->GetCurrentCardCount() < limit) {
        // Sent only for a card that enters the hand, and before it does; an overdrawn card sends
        // no such message.
        EventMgr::Trigger<GameEventMessage::OnDrawCard>();
        co_await handManager->JoinCardCoroutine(card);
        co_return;
    }
    // The panel only adds the animation and its pause. Without one the card is discarded all the
    // same.
    if (const auto panel = CardTweenPanel::Instance()) {
        panel->CardEnterPileTween(card, CardTweenPanel::OverDrawCardStartPos, CardTweenPanel::DiscardPilePos, 0);
        co_await Seconds(kOverdrawSeconds);
    }
    discardPile->PushCardFromBottom(card);
    Log::Info("Hand is full ({}). Drawn card discarded.", limit);
}

Routine DeckManager::ShuffDiscardPileToDrawPile() {
    // The cards are held here while the animation runs, so the counts of both piles leave them out
    // until the loop at the end.
    Cards pool;
    while (auto card = discardPile->PopCard()) pool.push_back(std::move(card));
    ShuffleList(pool);
    if (const auto panel = CardTweenPanel::Instance()) {
        // Of 35 cards 20 are shown flying, but all 35 move to the draw pile.
        const Cards shown(pool.begin(), pool.begin() + std::min(kShuffleMaxVisualCardCount, Count(pool)));
        co_await panel->CardShuffleFlyTweenRoutine(shown, CardTweenPanel::DiscardPilePos, CardTweenPanel::DrawPilePos,
                                                   kShuffleFlyDuration, kShuffleCardSize, 1, kShuffleEndAlpha);
    }
    for (const auto& card : pool) drawPile->PushCardFromBottom(card);
    PlayRandomSoundAt("draw", Object()->Position(), kShuffleVolume);
}

Routine DeckManager::DiscardAllCardInHand() {
    // When discarding is switched off, void cards stay in the hand as well.
    if (!ShouldDiscardCard) co_return;
    co_await ExhaustVoidCardsInHandCoroutine();
    // The hand is read after the void cards have been exhausted, so none of them is discarded too.
    // A card with both tags is exhausted, since TAG_Retain is looked at only here.
    Cards leaving = Filtered(handManager->GetAllHandsCard(), std::not_fn(Has<TAG_Retain>));
    if (leaving.empty()) co_return;
    // The last card of the hand leaves first. The list is separate from the hand, so removing
    // cards does not disturb the loop.
    std::ranges::reverse(leaving);
    co_await Seconds(kBeforeDiscardSeconds);
    for (const auto& card : leaving) {
        // The card reaches the discard pile through the callback, which the hand manager is given
        // along with the card to remove.
        co_await handManager->RemoveCardCoroutine(card, {this, &DeckManager::PutCardIntoDiscardPile});
    }
    co_await Seconds(kAfterDiscardSeconds);
}

Routine DeckManager::ExhaustVoidCardsInHandCoroutine() {
    Cards leaving = Filtered(handManager->GetAllHandsCard(), Has<TAG_Void>);
    if (leaving.empty()) co_return;
    std::ranges::reverse(leaving);
    for (const auto& card : leaving) co_await handManager->ExhaustCardCoroutine(card);
    co_await Seconds(kAfterExhaustSeconds);
}

Routine DeckManager::DrawsCardPerTurn() {
    // A battle that has been decided deals no further hand.
    if (GameBattleState::IsGameEnd) co_return;
    co_await Seconds(kBeforeDrawSeconds);
    // A total of zero or less draws nothing.
    co_await DrawCards(MaxDrawCountPerTurn + GameGloabalState::FriendlyExtraDrawPerTurn);
}

void DeckManager::PutCardIntoDiscardPile(Shared<Card> card) { discardPile->PushCardFromBottom(std::move(card)); }

void DeckManager::PutCardIntoExhaustPile(Shared<Card> card) {
    // Enemy cards and null are dropped here without a message, so the exhaust pile holds no enemy
    // card put in this way.
    if (card && !card->cardData->IsEnemy) exhaustPile->PushCardFromBottom(std::move(card));
}

bool DeckManager::MoveCardFromExhaustToDiscard(const Shared<Card>& card) {
    // A card that is not in the exhaust pile is refused, so it cannot end up in the discard pile
    // without having left the other.
    if (!exhaustPile->RemoveCard(card)) return false;
    PutCardIntoDiscardPile(card);
    return true;
}

void DeckManager::PutCardOnDrawPileTop(Shared<Card> card) { drawPile->PushCardFromBottom(std::move(card)); }

void DeckManager::PutCardIntoDrawPileRandom(Shared<Card> card) {
    // The battle's own generator picks the place, so each insertion also shifts what later
    // shuffles produce.
    drawPile->InsertCardAtRandomPosition(std::move(card), *battleRandom_);
}

void DeckManager::ResetReturnedUnitCardState(const Shared<Card>& card) {
    // Other kinds of card keep their buffs and values. The card is not moved here; putting it into
    // a pile is a separate call.
    if (!card || !IsCreature(card)) return;
    card->SkillManager->RemoveAllBuff();
    CardFactory::ResetCard(card);
}

Cards DeckManager::GetAllTempCards() const {
    // The result lists the draw pile, then the discard pile, then the hand, and leaves exhausted
    // cards out. The list is a copy but shares the cards themselves, so a change to one of them
    // shows in the battle.
    Cards all = drawPile->GetCards();
    for (const Cards& more : {discardPile->GetCards(), handManager->GetAllHandsCard()}) {
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}
