/*
 * Checks what a death sets off: blasts, inherited statuses, mourning allies, spawned cards, and
 * entry effects cut short because their card is gone. Each test lays out a small board, brings the
 * death about by Kill, by damage or by ending a turn, and then reads the units left. A Unit handle
 * stays readable after its card leaves the board, which is how the tests tell a dead card from a
 * living one. Cards default to 10 health and no attack, and the expected numbers build on that.
 */
#include "game/cards/AshPlantUtility.h"
#include "game/cards/CardFactory.h"
#include "game/cards/usage/CardUsage.h"
#include "game/services/input/MyInput.h"
#include "support/Battle.h"

namespace {

using DeathSkills = Battle;

// The blasts take 20 of the survivor's 25 health. The mine's attack of 50 would finish it if the
// blast counted as its kill, so 5 health left shows that no killer was named. Two plants die, and
// the mourner gains 1 attack and 2 armour for each, hence 2 and 4; a card counted twice would
// raise both.
TEST_F(DeathSkills, AChainOfBlastsKillsEachCardOnceAndNamesNoKiller) {
    auto mourner = Plant({0, 4}).With("Revenge", {{"value", 1}}).With("Mourn", {{"value", 2}});
    Plant({1, 0}, {.attack = 50, .skills = {"Mine"}});
    Plant({1, 1});
    auto first = Enemy({2, 0}, {.skills = {"MarshGas"}});
    auto second = Enemy({2, 1}, {.skills = {"MarshGas"}});
    auto survivor = Enemy({3, 1}, {.health = 25});
    Kill(first);
    EXPECT_FALSE(second.IsOnBoard());
    EXPECT_EQ(survivor.Health(), 5);
    EXPECT_EQ(mourner.Attack(), 2);
    EXPECT_EQ(mourner.Armor(), 4);
}

// A quiet turn comes first and must leave the tuber at 2 health, so that the biter's strike of 2
// is what kills it. Of the 5 tuned layers, 4 then reach the biter.
TEST_F(DeathSkills, AKillerInheritsWhatItsVictimCarried) {
    Tune("ToxicTuber", {{"VenomLayer", 5}});
    auto tuber = Plant({1, 0}, {.health = 2, .skills = {"ToxicTuber"}}).With("Honey", {{"layer", 3}});
    EndTurn();
    EXPECT_EQ(tuber.Health(), 2);
    auto biter = Enemy({2, 0}, {.attack = 2});
    EndTurn();
    EXPECT_EQ(biter.Layers("Venom"), 4);
    EXPECT_TRUE(biter.Has("BuffSunBean"));
}

TEST_F(DeathSkills, VenomSpreadsFromTheDeadButNotFromThoseWhoWalkOff) {
    Plant({0, 0}).With("Contagion");
    // The marcher starts on row 0, so its next step takes it off the board. Its 30 health keeps it
    // from dying of the venom first, which would spread it.
    Enemy({0, 4}, {.health = 30, .skills = {"Move"}}).With("Venom", 9);
    auto bystander = Enemy({4, 0});
    EndTurn();
    EXPECT_FALSE(At({0, 4}));
    EXPECT_EQ(bystander.Layers("Venom"), 0);
    Kill(Enemy({3, 3}).With("Venom", 5));
    EXPECT_EQ(bystander.Layers("Venom"), 3);
}

// Three deaths, one answer: the enemy's is not allied, the mourner's own goes unanswered, and the
// copy in hand stays silent. That leaves one dose of 2 venom and one drawn card beside the held
// one.
TEST_F(DeathSkills, MournersAnswerOnlyAlliedCreaturesAndOnlyFromTheBoard) {
    setup.deck = {DefinePlant(), DefinePlant(), DefinePlant()};
    Tune("Dirge", {{"value", 2}});
    auto mourner = Plant({0, 0}, {.skills = {"Dirge", "Barrow"}});
    PlantCard({.skills = {"Dirge", "Barrow"}});
    auto enemy = Enemy({4, 0});
    Kill(Enemy({4, 1}));
    Kill(Plant({0, 1}));
    Kill(mourner);
    EXPECT_EQ(enemy.Layers("Venom"), 2);
    EXPECT_EQ(Hand().size(), 2u);
}

TEST_F(DeathSkills, ASlimeFillsAtMostTwoFreeCellsBesideIt) {
    const auto enemies = [] { return GridManager::Instance()->GetAllEnemyCardDriver().size(); };
    Kill(Enemy({2, 2}, {.skills = {"Hatch"}}));
    EXPECT_EQ(enemies(), 2u);
    Plant({0, 1});
    // The corner has two cells beside it and the plant fills (0, 1), so just (1, 0) is left and
    // the count goes from 2 to 3.
    Kill(Enemy({0, 0}, {.skills = {"Hatch"}}));
    EXPECT_EQ(enemies(), 3u);
    EXPECT_EQ(At({1, 0}).Type(), CardType::Zombie_LittleSlime);
}

TEST_F(DeathSkills, AnEscapingRootLeavesAnAshPlantAndAMineIsArmed) {
    for (const CardType type : AshPlantUtility::GetAshTypes()) DefinePlant({.skills = {"GrowMine"}, .type = type});
    bool sawMine = false;
    // The ash plant left behind varies, so the loop repeats until a mine turns up and fails after
    // 50 tries. Killing what is left frees the cell for the next root.
    for (int attempt = 0; attempt < 50 && !sawMine; ++attempt) {
        Kill(Plant({1, 1}, {.skills = {"EscapeRoot"}}));
        const Unit left = At({1, 1});
        ASSERT_TRUE(left && AshPlantUtility::IsAshPlant(left.Type()));
        sawMine = left.Type() == CardType::PotatoMine;
        EXPECT_EQ(left.Has("Mine"), sawMine);
        EXPECT_NE(left.Has("GrowMine"), sawMine);
        Kill(left);
    }
    EXPECT_TRUE(sawMine);
}

TEST_F(DeathSkills, ALoopingCardComesBackStrongerBesideItsSpores) {
    auto moss = Plant({0, 0}, {.attack = 1, .skills = {"Loop", "Fission"}}).With("Rebirth", {{"DamageUp", 2}});
    Hurt(moss, 10);
    EndTurn();
    // The moss itself and two spores.
    EXPECT_EQ(DiscardPile().size(), 3u);
    EXPECT_THAT(DiscardPile(), testing::Contains(moss));
    EXPECT_EQ(moss.Attack(), 3);
}

TEST_F(DeathSkills, TheCherryHurtsOpponentsAroundItAndItsDeathIsMourned) {
    auto near = Enemy({1, 1}, {.armor = 2});
    auto far = Enemy({2, 0});
    auto ally = Plant({0, 1}).With("Revenge", {{"value", 1}});
    auto cherry = PlantCard({.attack = 7, .skills = {"Burst"}});
    ASSERT_TRUE(Play(cherry, {0, 0}));
    // The diagonal neighbour loses 7 - 2 = 5 health behind its armour; two rows away is out of
    // reach.
    EXPECT_EQ((std::array{near.Health(), far.Health(), ally.Health()}), (std::array{5, 10, 10}));
    EXPECT_FALSE(cherry.IsOnBoard());
    EXPECT_EQ(ally.Attack(), 1);
}

TEST_F(DeathSkills, AnEntryEffectEndsQuietlyWhenItsCardIsKilledOrMergedAwayFirst) {
    auto enemy = Enemy({1, 0});
    for (const char* skill : {"Burst", "Sunburst", "ColdSnap", "Whirlwind", "ToxicTuber", "MorningBloom"}) {
        for (const bool merged : {false, true}) {
            SCOPED_TRACE(skill);
            const auto doomed = PlantCard({.attack = 5, .skills = {skill}}).Driver();
            Start(doomed->Card()->Usage->ExecuteAtTargetGrid(Cell({0, 0}), [] {}));
            // The effect has started but not finished when the card is taken away. An effect that
            // gave up without cleaning up would leave input disabled.
            StepSeconds(0.15f);
            if (merged) {
                doomed->ReplaceAs(CardFactory::CreateCard(DefinePlant()));
            } else {
                doomed->Hurt(99);
            }
            Settle();
            EXPECT_TRUE(MyInput::IsEnabled());
            EXPECT_EQ(static_cast<bool>(At({0, 0})), merged);
            if (merged) Kill(At({0, 0}));
        }
    }
    // The one enemy stands through all twelve rounds, so a single late hit, push, freeze or payout
    // would show here.
    EXPECT_EQ(enemy.Health(), 10);
    EXPECT_EQ(enemy.Where().row, 1);
    EXPECT_FALSE(enemy.Has("Freeze"));
    EXPECT_EQ(Sun(), 0);
}

} // namespace
