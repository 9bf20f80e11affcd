// Skill cards that move cards, change cells, or turn one card into another.

#include "engine/core/ScopeExit.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/cards/Rules.h"
#include "support/Battle.h"

namespace {

using Moves = Battle;
using Conversions = Battle;

// Each column decides for itself. Column 0 is free, and in column 1 both enemies shift back one
// row. In column 2 the enemy on row 4 has nowhere to go, which also holds the wedged one, though
// (3, 2) between them is empty. In column 3 a plant blocks the enemy's retreat.
TEST_F(Moves, TheLineAdvancesWhereTheEnemiesAheadCanGiveWay) {
    const std::vector line{Plant({1, 0}), Plant({1, 1}), Plant({1, 2}), Plant({1, 3})};
    const std::vector pushed{Enemy({2, 1}), Enemy({3, 1})};
    const auto wedged = Enemy({2, 2});
    Enemy({4, 2});
    Enemy({2, 3});
    Plant({3, 3});
    Play(SkillCard("Phalanx"), line[1]);
    EXPECT_EQ(line[0].Where(), (Spot{2, 0}));
    EXPECT_EQ(line[1].Where(), (Spot{2, 1}));
    EXPECT_EQ(pushed[0].Where(), (Spot{3, 1}));
    EXPECT_EQ(pushed[1].Where(), (Spot{4, 1}));
    EXPECT_EQ(wedged.Where(), (Spot{2, 2}));
    EXPECT_EQ(line[2].Where(), (Spot{1, 2}));
    EXPECT_EQ(line[3].Where(), (Spot{1, 3}));
}

// Three pushes from row 2 move the plant just one row, to 3. Recoil then sends the plant back to 2
// and the enemy on to 4. It counts as played on the boss too, which stays where it is.
TEST_F(Moves, NoPlantStepsOntoTheEntryRowButAnEnemyMayBeKnockedThere) {
    const auto plant = Plant({2, 0});
    for (const char* usage : {"Advance", "Advance", "Phalanx"}) Play(SkillCard(usage), plant);
    EXPECT_EQ(plant.Where(), (Spot{3, 0}));
    const auto enemy = Enemy({3, 1});
    const auto boss = Enemy({2, 2}, {.boss = true});
    for (const Unit& unit : {plant, enemy, boss}) EXPECT_TRUE(Play(SkillCard("Recoil"), unit));
    EXPECT_EQ(plant.Where(), (Spot{2, 0}));
    EXPECT_EQ(enemy.Where(), (Spot{4, 1}));
    EXPECT_EQ(boss.Where(), (Spot{2, 2}));
}

// The rear enemy has to leave (3, 0) before the front one can enter it; in the other order the
// front one would be stuck. The enemy at (1, 1) stays because the boss behind it does not move.
TEST_F(Moves, TheGaleMovesTheRearFirstAndNeverABoss) {
    const auto front = Enemy({2, 0});
    const auto rear = Enemy({3, 0});
    const auto sheltered = Enemy({1, 1});
    const auto boss = Enemy({2, 1}, {.boss = true});
    const auto gale = SkillCard("Gale");
    ASSERT_TRUE(Play(gale, {0, 4}));
    EXPECT_EQ(front.Where(), (Spot{3, 0}));
    EXPECT_EQ(rear.Where(), (Spot{4, 0}));
    EXPECT_EQ(sheltered.Where(), (Spot{1, 1}));
    EXPECT_EQ(boss.Where(), (Spot{2, 1}));
    // The card is aimed at an empty cell but must not remain there; it goes to the discard pile.
    EXPECT_FALSE(At({0, 4}));
    EXPECT_THAT(DiscardPile(), testing::ElementsAre(gale));
}

TEST_F(Moves, SwapsLeaveEachCardOnTheOthersCell) {
    const auto left = Enemy({3, 0});
    const auto right = Enemy({2, 4});
    EXPECT_FALSE(Play(SkillCard("ShellGame"), Enemy({3, 2}, {.boss = true})));
    Play(SkillCard("ShellGame"), left, right);
    EXPECT_EQ(At({2, 4}), left);
    EXPECT_EQ(At({3, 0}), right);

    const auto mover = Plant({0, 0});
    const auto other = Plant({1, 1});
    Play(SkillCard("Transplant"), mover, other);
    EXPECT_EQ(At({0, 0}), other);
    // After the swap the mover stands on (1, 1). A bare cell is accepted as the second target as
    // well, and then the cell left behind is empty.
    Play(SkillCard("Transplant"), mover, Spot{2, 2});
    EXPECT_EQ(At({2, 2}), mover);
    EXPECT_FALSE(At({1, 1}));

    // Changed only after the mover has settled there, so the cell now bars a newcomer and not the
    // card that already stands on it.
    Cell({2, 2})->gridType = GridType::UnPlantable;
    EXPECT_FALSE(Play(SkillCard("Transplant"), mover, other)) << "the other could not stand there";
    EXPECT_FALSE(Play(SkillCard("Transplant"), mover, left));
}

// A lotus is refused on ordinary ground and accepted on the water cell. The plant card played last
// proves that the cell really takes plants afterwards.
TEST_F(Moves, ALotusMakesWaterPlantableAndStill) {
    Cell({1, 1})->gridType = GridType::UnPlantable;
    Cell({1, 1})->SetWaterEffectEnabled(true);
    EXPECT_FALSE(Play(SkillCard("Lotus"), {1, 2}));
    EXPECT_TRUE(Play(SkillCard("Lotus"), {1, 1}));
    EXPECT_FALSE(Cell({1, 1})->IsWaterEffectEnabled());
    EXPECT_TRUE(Play(PlantCard(), {1, 1}));
}

// The untouched bystander shows that the 4 electricity did not discharge, as it would on a death.
// The enemy itself, not a copy, is in the hand, with the 6 health and 1 armour it had before it
// was hurt.
TEST_F(Conversions, AHypnotisedEnemyJoinsTheHandRestoredWithoutDying) {
    const auto enemy = Enemy({3, 0}, {.attack = 2, .health = 6, .armor = 1}).With("Electricity", 4).With("Power", 3);
    const auto bystander = Enemy({3, 1});
    Hurt(enemy, 5);
    ASSERT_TRUE(Play(SkillCard("WillOWisp"), enemy));
    EXPECT_THAT(Hand(), testing::ElementsAre(enemy));
    EXPECT_FALSE(At({3, 0}));
    EXPECT_EQ(bystander.Health(), 10);
    EXPECT_EQ(enemy.Health(), 6);
    EXPECT_EQ(enemy.Armor(), 1);

    // Played as a plant it hits for its own 2, from 10 to 8, so the Power it had as an enemy is
    // gone.
    ASSERT_TRUE(Play(enemy, {2, 1}));
    EndTurn();
    EXPECT_EQ(bystander.Health(), 8);
}

TEST_F(Conversions, AnInstantMergeFindsThePartnerOfEitherIngredient) {
    // Fresh types have no other formula, so the product can come only from the one defined here.
    const CardType a = DefinePlant(), b = DefinePlant(), product = DefinePlant();
    DefineFormula(a, b, product);
    for (const Spot spot : {Spot{0, 0}, Spot{0, 1}}) {
        EXPECT_TRUE(Play(SkillCard("SeedParcel"), Place(spot, spot.col == 0 ? a : b, false)));
        EXPECT_EQ(At(spot).Type(), product);
    }
    // (0, 0) now holds the product, which is no ingredient of any formula, so the card finds no
    // partner and is refused.
    EXPECT_FALSE(Play(SkillCard("SeedParcel"), {0, 0})) << "it is only an output";
}

TEST_F(Conversions, AFallenLeafComesBackStrongerOnTopOfTheDrawPile) {
    setup.deck = {DefinePlant(), DefinePlant()};
    const auto plant = Plant({0, 0}, {.attack = 3});
    Hurt(plant, 4);
    Play(SkillCard("FallenLeaf", {{"value", 2}}), plant);
    EXPECT_FALSE(plant.IsOnBoard());
    // The top of the pile is the back of the list. The attack is 3 + 2, and the health is the full
    // 10 although the plant had lost 4.
    EXPECT_EQ(DrawPile().back().Attack(), 5);
    EXPECT_EQ(DrawPile().back().Health(), 10);

    const auto panel = CardTweenPanel::Instance();
    // Without the panel there is no flight. The strengthened copy, 1 + 2 = 3, must still reach the
    // pile, while the plant stays on the board. The panel is put back on leaving the scope, for
    // the tests that follow.
    CardTweenPanel::SetInstance(nullptr);
    const ScopeExit restore([panel] { CardTweenPanel::SetInstance(panel); });
    const auto kept = Plant({0, 1}, {.attack = 1});
    Play(SkillCard("FallenLeaf", {{"value", 2}}), kept);
    EXPECT_TRUE(kept.IsOnBoard()) << "it falls only as its copy flies";
    EXPECT_EQ(DrawPile().back().Type(), kept.Type());
    EXPECT_EQ(DrawPile().back().Attack(), 3);
}

} // namespace
