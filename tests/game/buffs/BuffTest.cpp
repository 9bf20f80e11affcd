/*
 * Checks the arithmetic and the timing of card buffs in small battles. The suites are five names
 * for the same Battle fixture. A test grants buffs with With, then either calls Hurt for a single
 * hit or ends turns to let attacks, venom and electricity run, and reads health and layers
 * afterwards. The order of grants matters, since buffs act on a hit one after another, and the
 * numbers are chosen so that another order would show in the result.
 */
#include "game/buffs/damage/Buff_Electronic.h"
#include "game/cards/Rules.h"
#include "game/run/GameBattleState.h"
#include "game/run/GameGloabalState.h"
#include "support/Battle.h"

namespace {

using HurtHooks = Battle;
using WearingOff = Battle;
using Electricity = Battle;
using Cold = Battle;
using Octopus = Battle;

// An effect is a named child of the card's object, so finding it is the test for whether it is
// shown.
bool Shows(const Unit& unit, const std::string& effect) { return static_cast<bool>(unit->Object()->Find(effect)); }

// HardSkin takes 3 off each strike of 3, so nothing reaches the shield and its layer survives.
// Thorns answer both strikes all the same: 10 - 2 * 2 = 6.
TEST_F(HurtHooks, HardSkinSavesTheShieldAndThornsAnswerAnyway) {
    const auto wall = Plant({1, 2}).With("Buffer", 1).With("Thron", 2).With("HardSkin", 3);
    const auto biter = Enemy({2, 2}, {.attack = 3, .strikes = 2}).With("Thron", 5);
    EndTurn();
    EXPECT_EQ(wall.Health(), 10) << "thorns never answer thorns";
    EXPECT_EQ(wall.Layers("Buffer"), 1);
    EXPECT_EQ(biter.Health(), 6);

    EXPECT_TRUE(Shows(wall, "BufferEffect"));
    // 9 - 3 = 6 now gets past HardSkin and uses up the shield. The same hit without a shield takes
    // the health from 10 to 4.
    Hurt(wall, 9);
    EXPECT_EQ(wall.Health(), 10);
    EXPECT_FALSE(wall.Has("Buffer"));
    EXPECT_FALSE(Shows(wall, "BufferEffect"));
    Hurt(wall, 9);
    EXPECT_EQ(wall.Health(), 4);
}

// The skill hit goes 5 - 2 = 3, doubled to 6, less 1 armour, so 5 are lost. Doubling before
// HardSkin would cost 7. The second hit is no skill hit and costs 5 - 2 = 3.
TEST_F(HurtHooks, FreezeDoublesWhatHardSkinLeavesOfASkillHit) {
    const auto target = Enemy({2, 2}, {.health = 20, .armor = 1}).With("Freeze").With("HardSkin", 2);
    Hurt(target, 5, AttackType::Skill);
    EXPECT_EQ(target.Health(), 15);
    Hurt(target, 5);
    EXPECT_EQ(target.Health(), 12);
}

// The buff granted first sees the venom first. A leading shield spends a layer before the antidote
// acts; behind the antidote it keeps both.
TEST_F(HurtHooks, VenomCostsAShieldOnlyWhenTheShieldCameBeforeTheAntidote) {
    const auto shieldFirst = Plant({0, 0}).With("Buffer", 2).With("AntiVenom").With("Venom", 3);
    const auto antidoteFirst = Plant({0, 1}).With("AntiVenom").With("Buffer", 2).With("Venom", 3);
    EndTurn();
    EXPECT_EQ(shieldFirst.Layers("Buffer"), 1);
    EXPECT_EQ(antidoteFirst.Layers("Buffer"), 2);
    EXPECT_EQ(antidoteFirst.Health(), 10);
}

// The first strike costs the wall 1 and its thorns deal exactly the 4 that kill. All three strikes
// would have left 7.
TEST_F(HurtHooks, ThornsThatKillStopTheRemainingStrikes) {
    const auto wall = Plant({1, 2}).With("Thron", 4);
    const auto biter = Enemy({2, 2}, {.attack = 1, .strikes = 3, .health = 4});
    EndTurn();
    EXPECT_FALSE(biter.IsOnBoard());
    EXPECT_EQ(wall.Health(), 9);
}

// One sun is paid for every 3 health lost; what the armour takes does not count. The losses add up
// to 2, 4 and 6, which makes 0, 1 and 2 suns, so the remainder carries over. The hit that kills
// pays nothing.
TEST_F(HurtHooks, SunBeanPaysForSurvivedDamageAndKeepsTheRemainder) {
    const auto bean = Enemy({2, 2}, {.health = 7, .armor = 1}).With("BuffSunBean", {{"value", 3}}, 2);
    Hurt(bean, 3);
    EXPECT_EQ(Sun(), 0);
    Hurt(bean, 2);
    EXPECT_EQ(Sun(), 1);
    Hurt(bean, 2);
    EXPECT_EQ(Sun(), 2);
    Hurt(bean, 9);
    EXPECT_EQ(Sun(), 2);
}

// 1 + 1 + 3 attack is just enough for the enemy's 5 health, so its 9 attack does no harm.
// Afterwards TempPower is gone while Power stays, which leaves 2, and unused armour is gone too.
TEST_F(WearingOff, TheBuffsOfOneTurnServeThatTurnAndGo) {
    const auto plant = Plant({1, 2}, {.attack = 1, .armor = 4}).With("Power", 1).With("TempPower", 3);
    const std::vector<std::string> fleeting{"BufferTemp", "TempQuickAttack", "Mirror", "Superconductor", "BuffSunBean"};
    for (const auto& buff : fleeting) plant.With(buff);
    const auto enemy = Enemy({2, 2}, {.attack = 9, .health = 5});
    const auto other = Plant({0, 0}, {.armor = 4}).With("Overload");
    EndTurn();
    EXPECT_FALSE(enemy.IsOnBoard());
    EXPECT_EQ(plant.Health(), 10);
    EXPECT_EQ(plant.Attack(), 2);
    EXPECT_EQ(plant.Armor() + other.Armor(), 0);
    for (const auto& buff : fleeting) EXPECT_FALSE(plant.Has(buff)) << buff;
}

// The sum is kept as 2 - 3 = -1 and merely shown as 0, so 2 more make 1 and not 2. The last grant
// would reach 501 by plain addition; 101 shows that there is a ceiling.
TEST_F(WearingOff, NegativePowerIsRememberedBelowZeroAttack) {
    const auto plant = Plant({1, 2}, {.attack = 2}).With("Power", -3);
    EXPECT_EQ(plant.Attack(), 0);
    EXPECT_EQ(plant.With("Power", 2).Attack(), 1);
    EXPECT_EQ(plant.With("Power", 500).Attack(), 101);
}

TEST_F(WearingOff, PowerStaysOnTheDataOfACardThatIsDropped) {
    const auto data = CardFactory::CreateCardData(DefinePlant({.attack = 2}));
    // The card is a temporary, dropped at the end of this statement. The bonus sits in the data it
    // was made from, so the next card made from that data starts with it.
    CardFactory::CreateCard(data)->SkillManager->AddCardBuff("Power", 3);
    EXPECT_EQ(data->AttackDamage(), 5);
    EXPECT_EQ(CardFactory::CreateCard(data)->cardData->AttackDamage(), 5);
}

// Armour takes 2 of the first 3, leaving 9 health, and the venom fades to 2. While it persists it
// hits for 2 and stays at 2. The last two turns hit for 2 and 1, so the health ends at 9 - 2 - 2 -
// 1 = 4.
TEST_F(WearingOff, VenomHitsArmourFirstAndFadesUnlessItPersists) {
    const auto victim = Enemy({3, 2}, {.armor = 2}).With("Venom", 3).With("Stun", 5);
    EndTurn();
    EXPECT_EQ(victim.Health(), 9);
    GameGloabalState::FriendlyVenomLayerPersist = true;
    EndTurn();
    EXPECT_EQ(victim.Layers("Venom"), 2);
    GameGloabalState::FriendlyVenomLayerPersist = false;
    EndTurn(2);
    EXPECT_EQ(victim.Health(), 4);
    EXPECT_FALSE(victim.Has("Venom"));
}

// The turn ended by the card still hits for 2 + 1 = 3. The next one hits for 6, and then the
// attack is back at 3.
TEST_F(WearingOff, StoredPotentialDoublesTheAttackForExactlyOneTurn) {
    const auto plant = Plant({1, 2}, {.attack = 2}).With("Power", 1);
    const auto enemy = Enemy({2, 2}, {.health = 30});
    ASSERT_TRUE(Play(SkillCard("Hibernate"), plant));
    EXPECT_EQ(enemy.Health(), 27) << "the card ends the turn";
    EndTurn();
    EXPECT_EQ(enemy.Health(), 21);
    EXPECT_EQ(plant.Attack(), 3);
    EXPECT_FALSE(plant.Has("PotentialAccumulationTemp"));
}

TEST_F(Electricity, HitsTheCarrierAndTwoOfItsSideAndIsSpent) {
    const auto carrier = Enemy({3, 0}).With("Electricity", 2).With("Superconductor", 3);
    const std::vector others{Enemy({3, 1}), Enemy({3, 2}), Enemy({3, 3})};
    const auto plant = Plant({0, 0});
    // This bonus must not help a carrier on the enemy side: with it the charge would reach all
    // three others instead of two.
    GameGloabalState::FriendlyElectricitySpreadBonus = 5;
    EndTurn();
    // The carrier's 3 layers of Superconductor multiply its own hit of 2, so it loses 6. The
    // others take the plain 2, and since either may be spared, their order is left open.
    EXPECT_EQ(carrier.Health(), 4);
    EXPECT_THAT((std::vector{others[0].Health(), others[1].Health(), others[2].Health()}),
                testing::UnorderedElementsAre(8, 8, 10));
    EXPECT_EQ(plant.Health(), 10);
    EXPECT_FALSE(carrier.Has("Electricity"));
}

TEST_F(Electricity, DeathsChainAndEachCarrierDischargesOnce) {
    const auto first = Enemy({3, 0}).With("Electricity", 3);
    const auto second = Enemy({3, 1}, {.health = 3}).With("Electricity", 4);
    const auto survivor = Enemy({3, 2}, {.health = 20});
    // The dying enemy discharges 3, which kills the second, and that one discharges 4: the
    // survivor loses 7 in all.
    Kill(first);
    EXPECT_FALSE(second.IsOnBoard());
    EXPECT_EQ(survivor.Health(), 13);

    // Its own discharge kills it at the turn end. Were the death to discharge again, the survivor
    // would lose 10 and not 5.
    const auto doomed = Enemy({3, 3}, {.health = 1}).With("Electricity", 5);
    EndTurn();
    EXPECT_FALSE(doomed.IsOnBoard());
    EXPECT_EQ(survivor.Health(), 8);
}

TEST_F(Electricity, InductionKeepsThreeQuartersAndATriggerWorksOnceBetweenTurns) {
    const auto carrier = Enemy({3, 0}, {.health = 40}).With("Electricity", 5);
    GameBattleState::ElectrostaticInductionCount = 1;
    for (int i = 0; i < 2; ++i) {
        carrier->Skills().Trigger<Buff_Electronic>(carrier.Driver(), 2);
        StepSeconds(2);
    }
    EXPECT_EQ(carrier.Health(), 30);
    EXPECT_EQ(carrier.Layers("Electricity"), 2);
    // With the count at 1 a discharge leaves three quarters of the layers, rounded down. Here it
    // hits for 2, and 2 * 0.75 = 1.5 leaves 1.
    EndTurn();
    EXPECT_EQ(carrier.Health(), 28);
    EXPECT_EQ(carrier.Layers("Electricity"), 1);
}

TEST_F(Electricity, AThunderJetStrikeChargesAndHurtsTheWholeLaneOfOpponents) {
    const auto jet = Plant({0, 1}, {.attack = 2, .range = 5}).With("ThunderJet", {{"value", 2}});
    const std::array lane{Enemy({2, 1}, {.health = 20}), Enemy({3, 1}, {.health = 20}), Enemy({4, 1}, {.health = 20})};
    const auto aside = Enemy({2, 2}, {.health = 20});
    const auto ally = Plant({1, 2});
    // The turn is only started here, so that the test can stop right after the strike. Later in
    // the turn the new layers would discharge and change both health and layers; Settle lets that
    // happen once the checks are done.
    Manager()->EndMyTurn();
    ASSERT_TRUE(StepUntil([&] { return lane[0].Layers("Electricity") > 0; }));
    for (const Unit& enemy : lane) {
        EXPECT_EQ(enemy.Health(), 18);
        EXPECT_EQ(enemy.Layers("Electricity"), 2);
    }
    EXPECT_EQ(aside.Health(), 20);
    EXPECT_FALSE(aside.Has("Electricity") || jet.Has("Electricity") || ally.Has("Electricity"));
    Settle();
}

TEST_F(Electricity, TheDrumMakesEveryEnemyOnTheBoardAConductor) {
    const std::array charged{Enemy({3, 0}, {.health = 20}), Enemy({3, 1}, {.health = 20})};
    const auto plant = Plant({0, 0});
    ASSERT_TRUE(Play(SkillCard("ThunderDrum"), charged[0]));
    // Arrives after the card was played, so it gets neither charge nor Superconductor and takes 1
    // + 1 undoubled.
    const auto late = Enemy({3, 2}, {.health = 20});
    for (const Unit& enemy : charged) {
        EXPECT_EQ(enemy.Layers("Superconductor"), 2);
        EXPECT_EQ(enemy.Layers("Electricity"), 1);
    }
    EXPECT_FALSE(late.Has("Superconductor") || plant.Has("Superconductor") || plant.Has("Electricity"));
    EndTurn();
    // Each carrier's single layer hits itself and both other enemies, doubled on the conductors.
    EXPECT_EQ((std::array{charged[0].Health(), charged[1].Health(), late.Health()}), (std::array{16, 16, 18}));
}

TEST_F(Electricity, NeverDischargesInTheHand) {
    const auto plant = Plant({0, 0});
    // Retain keeps the card in the hand over the turn end, the moment when a carrier on the board
    // would discharge.
    PlantCard({.skills = {"Retain"}}).With("Electricity", 3);
    EndTurn();
    EXPECT_EQ(plant.Health(), 10);
}

TEST_F(Cold, IceFreezesFromItsSecondGrantAndThenAsksForMore) {
    // Five layers are well above the threshold of 2, yet the first grant does not freeze; the next
    // one does. While frozen the enemy refuses more ice and its count is back at 0.
    const auto walker = Enemy({3, 2}, {.skills = {"Move"}}).With("Ice", {{"threshold", 2}}, 5);
    EXPECT_FALSE(walker.Has("Freeze"));
    walker.With("Ice");
    Settle();
    EXPECT_TRUE(Shows(walker, "IceEffect"));
    EXPECT_FALSE(walker->Skills().AddCardBuff("Ice", 1));
    EXPECT_EQ(walker.Layers("Ice"), 0);

    EndTurn();
    EXPECT_EQ(walker.Where(), (Spot{3, 2}));
    EXPECT_FALSE(Shows(walker, "IceEffect"));
    // Two layers met the old threshold but no longer suffice; the third freezes.
    EXPECT_FALSE(walker.With("Ice", 2).Has("Freeze"));
    EXPECT_TRUE(walker.With("Ice").Has("Freeze"));
}

// The two do not run out side by side: one turn of Stun and two of Freeze make three idle turns,
// and the fourth brings the hit.
TEST_F(Cold, FreezeAndStunEachCostATurnOfTheirOwn) {
    const auto plant = Plant({1, 2});
    Enemy({2, 2}, {.attack = 1}).With("Stun").With("Freeze", 2);
    EndTurn(3);
    EXPECT_EQ(plant.Health(), 10);
    EndTurn();
    EXPECT_EQ(plant.Health(), 9);
}

TEST_F(Octopus, HoldsAnEnemyUntilItsOldSideKnocksItLoose) {
    const auto bound = Enemy({2, 2}, {.attack = 5, .skills = {"Move"}}).With("OctAttach", 2);
    const auto rescuer = Enemy({3, 2}, {.attack = 1});
    ASSERT_TRUE(Play(SkillCard("Wither", {{"value", 1}}), bound));
    // Playing a card on it while it is still an enemy does not loosen the hold. Once it has
    // changed sides, hits do: the layers go from 2 to 1 to 0, and at 0 it turns back into an
    // enemy.
    EXPECT_EQ(bound.Layers("OctAttach"), 2);
    EndTurn();
    EXPECT_FALSE(bound->IsEnemy());
    EXPECT_EQ(bound.Where(), (Spot{2, 2}));
    EXPECT_EQ(rescuer.Health(), 10);
    Hurt(bound, 1);
    EXPECT_EQ(bound.Layers("OctAttach"), 1);

    bound->Hurt({.Damage = 1, .attacker = rescuer.Driver()});
    Settle();
    EXPECT_TRUE(bound->IsEnemy());
    EXPECT_FALSE(Shows(bound, "OctEffect"));
}

TEST_F(Octopus, TheCopyOfABoundEnemyStaysThePlayers) {
    // The copy is looked for in the next hand, so one card is drawn per turn and that card has to
    // be the copy.
    setup.draw = 1;
    const auto bound = Enemy({2, 2}).With("OctAttach", 2);
    ASSERT_TRUE(Play(SkillCard("FallenLeaf"), bound));
    EndTurn();
    ASSERT_EQ(Hand().size(), 1u);
    EXPECT_EQ(Hand()[0].Type(), bound.Type());
    EXPECT_FALSE(Hand()[0]->IsEnemy());
}

} // namespace
