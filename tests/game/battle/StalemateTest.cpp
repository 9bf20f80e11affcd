// Boards of the shipped cards that once held a battle for ever: neither side could hurt the other, or what the
// player had to beat stood where nothing of theirs could reach it. These use the shipped definitions on purpose.

#include "support/Battle.h"

namespace {

using Stalemates = Battle;

// Row 0 is behind every plant, so no plant can strike a card there. An octopus that took a plant of the back row over
// to its side would leave the player a card to beat that nothing of theirs can hit, and itself stuck behind it.
TEST_F(Stalemates, TheOctopusLeavesABackRowPlantOnThePlayersSide) {
    const Unit plant = Plant({0, 2}, {.health = 30});
    const Unit octopus = Place({1, 2}, CardType::OctoZombie, true);
    EndTurn(2);
    EXPECT_LT(plant.Health(), 30);
    EXPECT_FALSE(plant->IsEnemy() || plant.Has("OctAttach"));
    EXPECT_TRUE(octopus.IsOnBoard());
}

// The skunk cabbage takes the strength out of whatever strikes it. A lone zombie in its lane is worn down to the
// least an enemy strikes for, and the cabbage, which strikes back, ends the lane.
TEST_F(Stalemates, TheSkunkCabbageWearsDownTheZombieThatItHasWeakened) {
    const Unit cabbage = Place({0, 1}, CardType::SkunkCabbage, false);
    const Unit zombie = Enemy({1, 1}, {.attack = 2, .health = 6, .skills = {"Move"}});
    EndTurn(3);
    EXPECT_EQ(zombie.Attack(), 1);
    EndTurn(6);
    EXPECT_FALSE(zombie.IsOnBoard());
    EXPECT_TRUE(cabbage.IsOnBoard());
}

// Played again at every turn, these would keep the last enemy from ever coming down the lawn, or from ever doing harm
// to a plant that does none: the softening cut costs nothing and takes strength for good, the gale blows it back.
TEST_F(Stalemates, WhatSetsEveryEnemyBackIsPlayedOncePerBattle) {
    const Unit enemy = Enemy({2, 0}, {.attack = 1});
    SetSun(5);
    for (const auto& [type, target] : {std::pair{CardType::SofteningCut, Spot{2, 0}}, {CardType::Gale, Spot{0, 4}}}) {
        SCOPED_TRACE(EnumName(type));
        const Unit card = Hold(type);
        ASSERT_TRUE(Play(card, target));
        EXPECT_THAT(ExhaustPile(), testing::Contains(card));
    }
    EXPECT_EQ(enemy.Attack(), 1);
}

// However weakened, an enemy that strikes at all strikes for 1: a zombie cut down in front of a sunflower, with no
// damage left in the player's deck, once held a battle for ever. A plant's strength still falls to nothing.
TEST_F(Stalemates, AWeakenedZombieStillHurtsThePlantThatBlocksIt) {
    const Unit sunflower = Place({0, 2}, CardType::Sunflower, false);
    const Unit zombie = Place({1, 2}, CardType::Mudling, true);
    const Unit plant = Plant({0, 4}, {.attack = 1});
    for (const Unit& weakened : {zombie, plant}) weakened.With("Power", -3);
    EXPECT_EQ(zombie.Attack(), 1);
    EXPECT_EQ(plant.Attack(), 0);
    const int health = sunflower.Health();
    EndTurn();
    EXPECT_EQ(sunflower.Health(), health - 1);
}

// The dodder takes the first zombie it strikes over to the player's side. When that is the last one, nothing is left
// to beat, and the battle is won at the next turn end, though no enemy died.
TEST_F(Stalemates, TheLastZombieBoundByTheDodderEndsTheBattle) {
    setup.config.turnList = {{}};
    Place({1, 1}, CardType::Dodder, false);
    const Unit zombie = Enemy({3, 1}, {.attack = 1, .health = 20});
    EndTurn();
    EXPECT_TRUE(zombie.Has("OctAttach"));
    EXPECT_FALSE(zombie->IsEnemy());
    EndTurn();
    EXPECT_TRUE(IsWon());
    EXPECT_GT(zombie.Health(), 0);
}

} // namespace
