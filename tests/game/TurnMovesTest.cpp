// The skilled player's note of the cards that have moved this turn.

#include "drive/play/skilled/TurnMoves.h"
#include "game/cards/CardFactory.h"
#include "support/Battle.h"

using SkilledPlayer = Battle;

// A plant that moved and then merged away leaves its memory free, and the allocator hands that block to the next card
// of its size, such as the one it merged into. That card has not moved, whatever its address.
TEST_F(SkilledPlayer, ACardMadeWhereAMovedOneWasMayStillMove) {
    const CardType type = DefinePlant();
    TurnMoves moves;
    moves.Begin(BattleManager::Instance(), 1);
    Shared<Card> moved = CardFactory::CreateCard(type);
    const void* const where = moved.get();
    moves.Add(moved);
    EXPECT_TRUE(moves.HasMoved(moved));

    moved.reset();
    std::vector<Shared<Card>> made;
    while (made.size() < 8 && (made.empty() || made.back().get() != where))
        made.push_back(CardFactory::CreateCard(type));
    if (made.back().get() != where) GTEST_SKIP() << "this allocator does not hand freed memory straight back";
    EXPECT_FALSE(moves.HasMoved(made.back()));

    moves.Add(made.back());
    moves.Begin(BattleManager::Instance(), 1);
    EXPECT_TRUE(moves.HasMoved(made.back())) << "the same turn";
    moves.Begin(BattleManager::Instance(), 2);
    EXPECT_FALSE(moves.HasMoved(made.back())) << "the next turn";
}
