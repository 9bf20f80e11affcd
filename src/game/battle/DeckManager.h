#pragma once
// The battle's three piles and every draw. It plays on clones of the run's deck.

#include "game/battle/CardPileDisplayer.h"
#include "game/battle/HandManager.h"
#include "game/services/BaseMonoManager.h"

class CardInventory;

class DeckManager final : public BaseMonoManager<DeckManager> {
public:
    using Cards = CardPileDisplayer::Cards;

    DeckManager();

    // Takes the next generator of the run's seeded deck stream.
    void PrepareBattleRandom();
    // Starts clearing the hand and drawing with every turn.
    void Init();
    // These two build the draw pile, over a few frames or at once.
    Routine PutCardAsync(Shared<CardInventory> inventory);
    void PutCard(const CardInventory& inventory);
    // Brings inherent cards, then an opening hand with as many creatures as possible, to the end of a shuffled list.
    void ReorderForFirstDraw(Cards& cards);
    void ShuffleList(Cards& cards);

    // These two queue their draws on the global command sequence.
    void DrawInitialCard();
    void DrawSingleCard();
    // An excluded card that comes up is discarded and another drawn. A draw into a full hand is discarded.
    Routine DrawSingleCardCoroutine(Shared<Card> excludedCard = nullptr);
    Routine DrawCards(int count, Shared<Card> excludedCard = nullptr);
    Routine ShuffDiscardPileToDrawPile();

    void PutCardIntoDiscardPile(Shared<Card> card);
    // Enemy cards are dropped.
    void PutCardIntoExhaustPile(Shared<Card> card);
    bool MoveCardFromExhaustToDiscard(const Shared<Card>& card);
    void PutCardOnDrawPileTop(Shared<Card> card);
    void PutCardIntoDrawPileRandom(Shared<Card> card);
    // Takes the buffs off a creature that comes back from the board and restores its health and armour.
    void ResetReturnedUnitCardState(const Shared<Card>& card);
    // The draw pile, the discard pile and the hand.
    Cards GetAllTempCards() const;

    int InitBuildBatchSize = 4;
    int InitDrawCount = 2;
    int MaxDrawCountPerTurn = 1;
    int MaxHandCardCount = 10;
    bool ShouldDiscardCard = true;
    Ref<CardPileDisplayer> drawPile;
    Ref<CardPileDisplayer> discardPile;
    Ref<CardPileDisplayer> exhaustPile;
    Ref<HandManager> handManager;

private:
    Cards OpeningPile(const CardInventory& inventory);
    void AppendFirstDrawOrder(Cards& target, const Cards& source);
    Routine TakeDrawnCard(Shared<Card> card);
    Routine DiscardAllCardInHand();
    Routine ExhaustVoidCardsInHandCoroutine();
    Routine DrawsCardPerTurn();

    Shared<IGameRandom> battleRandom_;
};
