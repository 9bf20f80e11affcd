/*
 * Runs whole turns and checks who acts in which order, what happens to the sun, and how cards
 * travel between the draw pile, the hand and the discard and exhaust piles. Named cards write to
 * the shared trace whenever they act, so a missing or repeated name is a missed or extra action.
 * The setup is filled in before the first call that looks at the battle, such as Sun, Hand or
 * EndTurn.
 */
#include "engine/core/Time.h"
#include "game/battle/Probe.h"
#include "game/battle/SunManager.h"
#include "game/battle/states/StateBattle.h"
#include "game/cards/skill/CS_Attack.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/run/GameGloabalState.h"

using testing::ElementsAre;
using testing::SizeIs;
using Turn = ProbedBattle;

TEST_F(Turn, CardsActInGroupsAndFrontFirst) {
    Named("back", Plant({0, 0}));
    Named("front", Plant({1, 0}));
    Named("slow", Plant({2, 0})).With("SlowAttack");
    Named("both", Plant({0, 3})).With("QuickAttack").With("SlowAttack");
    Named("far", Enemy({4, 1}));
    Named("near", Enemy({3, 1}));
    EndTurn();
    // Quick cards act first, then the enemies, the ordinary plants and the slow cards. Within a
    // group the card nearest the other side leads, and a card with both tags acts twice.
    EXPECT_THAT(trace, ElementsAre("both", "near", "far", "front", "back", "slow", "both"));
}

TEST_F(Turn, TheExtraActionIsForTheFirstTurnAndTheDeadDoNotAct) {
    GameGloabalState::FriendlyCardFirstTurnExtraActionEnabled = true;
    Named("plant", Plant({0, 0}));
    Named("victim", Plant({1, 1}, {.health = 1}));
    Enemy({2, 1}, {.attack = 1});
    EndTurn(2);
    // Two actions in the first turn and one in the second. The victim is struck down before its
    // group acts, so it never writes.
    EXPECT_THAT(trace, ElementsAre("plant", "plant", "plant"));
}

TEST_F(Turn, ASkillThatIsTakenAwayInItsCardsTurnNoLongerActs) {
    const Unit plant = Named("plant", Plant({0, 0}, {.attack = 1}));
    // Places the probe behind the attack within the same card's turn, so the attack's callback can
    // remove it before it is due.
    plant.card->SkillManager->Find("CS_Probe")->SkillSO->Priority = -1000;
    Enemy({1, 0});
    CS_Attack::GetAttackSkill(plant.card)->OnAttackTarget.Add([&plant] { plant->Skills().RemoveSkill("CS_Probe"); });
    EndTurn();
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(Turn, PlannedActionsRunOnceAndTheSpeedIsRestored) {
    StateBattle::SetBattleTimeScale(3);
    auto& todo = Manager()->TodoInTheNextTurnOfStart;
    todo.Add([&todo] {
        trace.push_back(fmt::format("speed {}", Time::Scale()));
        // Added while the list is being run, so it must wait for the following turn rather than
        // join this one.
        todo.Add([] { trace.emplace_back("later"); });
    });
    EndTurn();
    StateBattle::SetBattleTimeScale(1);
    EXPECT_THAT(trace, ElementsAre("speed 3"));
    EXPECT_EQ(Time::Scale(), 1);
    EndTurn(2);
    EXPECT_THAT(trace, ElementsAre("speed 3", "later"));
}

TEST_F(Turn, UnspentSunIsLostAndIncomeNeverTakesAny) {
    setup.sun = 5;
    setup.income = 2;
    EXPECT_EQ(Sun(), 5);
    EndTurn();
    // The 5 unspent sun are dropped and the income of 2 comes in. Without clearing, the next turn
    // gives 2 + 2 = 4, and a bonus of -3 makes the income -1, which counts as 0.
    EXPECT_EQ(Sun(), 2);
    SunManager::Instance()->ShouldClearSunPerTurn = false;
    EndTurn();
    EXPECT_EQ(Sun(), 4);
    GameGloabalState::FriendlySunPerTurnBonus = -3;
    EndTurn();
    EXPECT_EQ(Sun(), 4);
}

TEST_F(Turn, TheOpeningHandHasInherentCardsThenCreatures) {
    const CardType creature = DefinePlant();
    const CardType inherent = DefineSkillCard("Creature", {}, {.skills = {"Inherent"}});
    setup.deck.assign(8, DefineSkillCard("Creature"));
    // The wanted cards are put behind eight plain skill cards, so drawing in deck order could not
    // produce this hand.
    setup.deck.insert(setup.deck.end(), {creature, inherent, creature});
    setup.firstDraw = 3;
    const auto hand = Hand();
    ASSERT_THAT(hand, SizeIs(3));
    EXPECT_THAT((std::vector{hand[0].Type(), hand[1].Type(), hand[2].Type()}),
                ElementsAre(inherent, creature, creature));
}

TEST_F(Turn, EndingTheTurnSortsTheHandByItsTags) {
    const Unit plain = PlantCard();
    const Unit retained = PlantCard().With("Retain");
    const Unit fleeting = PlantCard().With("Void").With("Retain");
    EndTurn();
    EXPECT_THAT(Hand(), ElementsAre(retained));
    EXPECT_THAT(DiscardPile(), ElementsAre(plain));
    // Void outweighs Retain when a card has both.
    EXPECT_THAT(ExhaustPile(), ElementsAre(fleeting));
}

TEST_F(Turn, DrawsReshuffleAndOverflowIntoTheDiscardPile) {
    setup.deck.assign(5, DefinePlant());
    setup.firstDraw = 3;
    setup.draw = 4;
    // The first draw takes 3 of 5. The turn end discards those, and drawing 4 uses the 2 left and
    // then 2 of the 3 reshuffled, so 1 remains.
    EndTurn();
    EXPECT_THAT(Hand(), SizeIs(4));
    EXPECT_THAT(DrawPile(), SizeIs(1));
    EXPECT_THAT(DiscardPile(), SizeIs(0));

    // Brings the limit down to where a hand of 4 has no room, so the next card drawn goes to the
    // discard pile.
    GameGloabalState::FriendlyMaxHandSizeBonus = -6;
    Deck()->DrawSingleCard();
    Settle();
    EXPECT_THAT(Hand(), SizeIs(4));
    EXPECT_THAT(DiscardPile(), SizeIs(1));
}

TEST_F(Turn, AnExcludedCardIsNeverDrawn) {
    setup.deck.assign(2, DefinePlant());
    const auto pile = DrawPile();
    // Two draws are asked for from a pile of two. The excluded card at the back is put aside into
    // the discard pile, and only the other reaches the hand.
    Start(Deck()->DrawCards(2, pile.back().card));
    StepSeconds(4);
    EXPECT_THAT(Hand(), ElementsAre(pile.front()));
    EXPECT_THAT(DiscardPile(), ElementsAre(pile.back()));
}
