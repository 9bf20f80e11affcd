/*
 * Moves cards over the grid in two ways and checks where they stop, whom they hurt and how they
 * leave. Cards with "Move" march when the turn ends, while a snake steps when a skill card is
 * used. Listeners added by the tests refuse a move or kill the mover halfway, and sanity and the
 * piles show the outcome.
 */
#include "game/cards/CardRules.h"
#include "game/cards/usage/GridIndicator.h"

using testing::ElementsAre;
using Message = GameEventMessage;

class Movement : public CardRules {
protected:
    void UseCard(const Unit& card) {
        // The message is sent directly, so its listeners react without a card being played from
        // the hand.
        EventMgr::Trigger(Message::OnCardUsed{.usedCard = card.card});
        Settle();
    }
    void UseSkillCard() { UseCard(CardFactory::CreateCard(DefineSkillCard("Creature"))); }
};

TEST_F(Movement, AMarchEndsAtTheFirstCardInItsWay) {
    const Unit runner = Enemy({4, 0}).With("Move", {{"Step", 3}});
    // A step of 0 still moves the card by one row.
    const Unit slow = Enemy({4, 1}).With("Move", {{"Step", 0}});
    const Unit disabled = Enemy({4, 2}).With("Move");
    Enemy({2, 0});
    disabled->Skills().TryGetSkill<CS_Move>()->IsDisable = true;
    // The callback gets the cell that stopped the march, not the one where the runner stands: it
    // ends in row 3, blocked at row 2.
    runner->Skills().TryGetSkill<CS_Move>()->OnCardBlock.AddListener([](Ref<CardGrid> cell, Ref<CardDriver>) {
        trace.push_back(fmt::format("blocked at {}", cell->Row));
        return Routine();
    });
    EndTurn();
    EXPECT_EQ(runner.Where(), (Spot{3, 0}));
    EXPECT_EQ(slow.Where(), (Spot{3, 1}));
    EXPECT_EQ(disabled.Where(), (Spot{4, 2}));
    EXPECT_THAT(trace, ElementsAre("blocked at 2"));
}

TEST_F(Movement, OnlyAnEnemyThatIsLetGoHurtsThePlayerAsItWalksOff) {
    const Unit enemy = Enemy({0, 0}, {.attack = 3}).With("Move");
    const Unit held = Enemy({0, 1}, {.attack = 5}).With("Move");
    const Unit friendly = Plant({4, 2}, {.attack = 7}).With("Move");
    EventMgr::AddListener<Message::OnCardMoveAttempt>({this, [held](Shared<Message::OnCardMoveAttempt> attempt) {
                                                           // This assignment also sets the flag to true for the
                                                           // other movers.
                                                           attempt->canMove = attempt->movingCard != held.card;
                                                       }});
    const int sanity = Sanity();
    EndTurn();
    // Only the 3 of the enemy that walked off are lost; the held enemy's 5 and the friendly card's
    // 7 cost nothing.
    EXPECT_EQ(Sanity(), sanity - 3);
    EXPECT_FALSE(enemy.IsOnBoard());
    EXPECT_TRUE(held.IsOnBoard());
    EXPECT_THAT(ExhaustPile(), ElementsAre(friendly));
}

TEST_F(Movement, ACardKilledOnTheMarchLeavesPlayOnce) {
    const Unit trapped = Enemy({1, 0}, {.attack = 3}).With("Move", {{"Step", 3}});
    const Unit atTheEdge = Enemy({0, 1}, {.attack = 3}).With("Move");
    // The first card dies as soon as it has moved, with steps still to go.
    EventMgr::AddListener<Message::OnCardMoved>(
        {this, [](Shared<Message::OnCardMoved> move) { move->movedDriver->Hurt(99); }});
    EventMgr::AddListener<Message::OnCardMoveAttempt>({this, [atTheEdge](Shared<Message::OnCardMoveAttempt> attempt) {
                                                           if (attempt->movingCard != atTheEdge.card) return;
                                                           // The delayed hit catches the second card while it
                                                           // is already walking off, before it can hurt the
                                                           // player.
                                                           Tween::Delayed(atTheEdge.Driver(), 0.1f,
                                                                          [atTheEdge] { atTheEdge->Hurt(99); });
                                                       }});
    Trace<Message::OnCardKilled>("left play");
    const int sanity = Sanity();
    EndTurn();
    EXPECT_THAT(trace, ElementsAre("left play", "left play"));
    EXPECT_EQ(Sanity(), sanity);
}

TEST_F(Movement, ASnakeStepsForEachSkillCardTurnsAtEveryRowAndBitesAtTheEnd) {
    const Unit snake = Enemy({1, 2}, {.health = 6, .skills = {"Snake"}});
    const Unit swapped = Plant({1, 1});
    // Using a creature card does not move the snake, and neither does ending the turn.
    UseCard(swapped);
    EndTurn();
    EXPECT_EQ(snake.Where(), (Spot{1, 2}));

    // The snake goes left along row 1 to column 0, steps to row 0, and runs right to column 4.
    for (const Spot expected : {Spot{1, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}) {
        UseSkillCard();
        EXPECT_EQ(snake.Where(), expected);
    }
    // The plant in the way was moved into the cell the snake had just left.
    EXPECT_EQ(swapped.Where(), (Spot{1, 2}));
    const int sanity = Sanity();
    UseSkillCard();
    // The bite costs 6, the health this snake was given.
    EXPECT_EQ(Sanity(), sanity - 6);
    EXPECT_FALSE(snake.IsOnBoard());
}

TEST_F(Movement, ASnakeShowsItsNextCellAndWaitsBehindAHeavyCard) {
    const Unit snake = Enemy({2, 0}, {.skills = {"Snake"}});
    Plant({2, 2}).With("Heavy");
    UseSkillCard();
    // The first card takes the snake to column 1; the second finds the heavy card ahead and moves
    // nothing.
    UseSkillCard();
    EXPECT_EQ(snake.Where(), (Spot{2, 1}));
    const auto marks = Scene::FindComponents<Game::Cards::Skill::GridIndicator>();
    ASSERT_EQ(marks.size(), 1);
    // The mark stays on the wanted cell even though the snake cannot enter it.
    EXPECT_EQ(marks[0]->TargetGrid(), Cell({2, 2}));
    Kill(snake);
    EXPECT_FALSE(marks[0]);
}
