/*
 * Follows damage through what can change it on the way: armour, skins, protectors and veils, and
 * the reactions it then sets off. Hits come either from combat, by ending a turn, or from Hurt,
 * which names no attacking creature. The numbers are picked so that a wrong order of steps, a
 * second reaction or a wrong receiver gives a different health. Several tests go on with the same
 * units, so later expectations build on the damage already dealt.
 */
#include "support/Battle.h"

namespace {

using HurtSkills = Battle;

// The skin of 2 cuts the strike of 5 to 3, exactly the protector's 1 armour and 2 health. Its mine
// then answers the biter with 4, from 10 to 6. With the protector gone, the same 5 becomes 3
// again, and the ward's 2 armour leaves 1 to its health.
TEST_F(HurtSkills, AProtectorTakesWhatHardSkinLeavesAndItsKillerIsTheAttacker) {
    auto protector = Plant({1, 0}, {.attack = 4, .health = 2, .armor = 1, .skills = {"HoloProtect", "Mine"}});
    auto ward = Plant({1, 3}, {.armor = 2}).With("HardSkin", 2);
    auto biter = Enemy({2, 3}, {.attack = 5});
    EndTurn();
    EXPECT_EQ(ward.Health() + ward.Armor(), 12);
    EXPECT_FALSE(protector.IsOnBoard());
    EXPECT_EQ(biter.Health(), 6);

    Hurt(ward, 5);
    EXPECT_EQ(ward.Health(), 9);
}

TEST_F(HurtSkills, ProtectionBelongsToTheRowWhoeverMoves) {
    auto protector = Plant({1, 0}, {.health = 50}).With("HoloProtect");
    auto ward = Plant({1, 2});
    // Moves a card, hits the ward for 1 and tells whether its health held. Positions carry over
    // between calls, so the order of the checks matters.
    const auto isProtectedAfter = [&](const Unit& mover, Spot to) {
        Cell(to)->SetCard(mover.Driver(), false, false);
        const int health = ward.Health();
        Hurt(ward, 1);
        return ward.Health() == health;
    };
    EXPECT_TRUE(isProtectedAfter(ward, {1, 3}));
    EXPECT_FALSE(isProtectedAfter(ward, {2, 3}));
    EXPECT_TRUE(isProtectedAfter(protector, {2, 0}));
    EXPECT_TRUE(isProtectedAfter(protector, {2, 1}));
    EXPECT_FALSE(isProtectedAfter(protector, {0, 1}));
    // One point for each of the three protected hits out of five.
    EXPECT_EQ(protector.Health(), 47);
}

TEST_F(HurtSkills, ProtectorsShieldNeitherEachOtherNorOpponents) {
    auto first = Plant({1, 0}).With("HoloProtect");
    auto second = Plant({1, 1}).With("HoloProtect");
    auto ward = Plant({1, 2});
    auto intruder = Enemy({1, 3});
    for (const Unit& unit : {second, ward, intruder}) Hurt(unit, 2);
    // Had the first protector covered the second, it would be at 6 instead of 8. It takes the
    // ward's hit alone.
    EXPECT_EQ((std::array{first.Health(), second.Health(), ward.Health(), intruder.Health()}),
              (std::array{8, 8, 10, 8}));
}

TEST_F(HurtSkills, ACounterHitNeverPicksItsOwnCardOrSetsOffAnother) {
    Tune("Backlash", {{"value", 3}});
    auto first = Enemy({3, 0}, {.health = 50}).With("Backlash");
    Hurt(first, 1);
    EXPECT_EQ(first.Health(), 49);

    auto second = Enemy({2, 1}, {.health = 50}).With("Backlash");
    Hurt(first, 1);
    EXPECT_EQ(first.Health(), 48);
    EXPECT_EQ(second.Health(), 47);

    // Nor when a protector draws the counter onto itself.
    Cell({3, 1})->SetCard(second.Driver());
    first.With("HoloProtect");
    Hurt(first, 1);
    // 48 less the hit of 1 and less its own counter of 3, which the shared row now turns back onto
    // it.
    EXPECT_EQ(first.Health(), 44);
    EXPECT_EQ(second.Health(), 47);
}

TEST_F(HurtSkills, ThornsGrownByAHitAnswerOnlyTheNextOnes) {
    Plant({1, 0}).With("Bristle", {{"value", 1}}).With("Sting", {{"value", 2}}).With("Stench", {{"value", 1}});
    auto biter = Enemy({2, 0}, {.attack = 2, .strikes = 3});
    EndTurn();
    // The thorns are 0 at the first strike, 1 at the second and 2 at the third, while the venom
    // and the loss of power come with all three.
    EXPECT_EQ(biter.Health(), 10 - 0 - 1 - 2);
    EXPECT_EQ(biter.Layers("Venom"), 6);
    EXPECT_EQ(biter.Layers("Power"), -3);
}

TEST_F(HurtSkills, TheVeilLetsThroughOnlyWhatItCouldStrikeBackAt) {
    auto veiled = Enemy({3, 0}, {.attack = 1, .health = 20, .range = 2}).With("Veil");
    Plant({0, 0}, {.attack = 6, .range = 4});
    Plant({1, 0}, {.attack = 4, .range = 4});
    EndTurn();
    // The plant three rows off is beyond the veiled card's range of 2, so its 6 shrinks to 1; the
    // one two rows off deals its full 4.
    EXPECT_EQ(veiled.Health(), 20 - 1 - 4);
    Hurt(veiled, 9, AttackType::Poisonous);
    // The veil cuts the 9 to 1 but must not raise a hit of 0 to 1.
    Hurt(veiled, 0);
    EXPECT_EQ(veiled.Health(), 14);
}

TEST_F(HurtSkills, OnlyWoundsScabAndOnlyGivenArmourStirsTheSap) {
    auto turnip = Plant({0, 0}, {.armor = 1})
                      .With("Scab", {{"value", 2}})
                      .With("Grudge", {{"value", 1}})
                      .With("SapSurge", {{"power", 10}});
    Hurt(turnip, 1);
    EXPECT_EQ(turnip.Armor() + turnip.Attack(), 0);
    Hurt(turnip, 1);
    EXPECT_EQ(turnip.Armor(), 2);
    // The 2 armour from the scab leaves attack at 1; had it stirred the sap, attack would be 11
    // already.
    EXPECT_EQ(turnip.Attack(), 1);
    turnip->AddDefence(1);
    EXPECT_EQ(turnip.Attack(), 11);
}

TEST_F(HurtSkills, TheApostleCursesOnlyForWoundsFromCreaturesThatItSurvives) {
    auto apostle = Enemy({2, 0}, {.health = 4, .armor = 2}).With("Whisper");
    Plant({1, 0}, {.attack = 2});
    EndTurn();
    Hurt(apostle, 1);
    EXPECT_THAT(DrawPile(), testing::IsEmpty());
    // Armour took the first strike and the bare hit left 3 health. The next strike wounds it to 1
    // and adds the curse, the one after kills it and adds none.
    EndTurn(2);
    EXPECT_FALSE(apostle.IsOnBoard());
    ASSERT_EQ(DrawPile().size(), 1u);
    EXPECT_EQ(DrawPile().front().Type(), CardType::Unnamable);
}

} // namespace
