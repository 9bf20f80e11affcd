// Skill cards that change a card's numbers, buffs or skills.

#include "game/cards/Rules.h"
#include "support/Battle.h"

namespace {

using StatCards = Battle;
using Grafting = Battle;

// The field order is also the column order of the case table and of the brace list that fills
// `after`, so a new field must go into both as well. On a mismatch gtest prints both sides through
// the stream operator.
struct Numbers {
    int attack, strikes, range, health, maxHealth, armor;

    // Compares all fields, so a card that also changes a number it should leave alone fails its
    // row.
    bool operator==(const Numbers&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Numbers& n) {
        return out << fmt::format("{}x{} range {} health {}/{} armor {}", n.attack, n.strikes, n.range, n.health,
                                  n.maxHealth, n.armor);
    }
};

// Some rows reach a limit: Watering's 9 healing on 4 health would pass the raised maximum and
// stops at 12, and ThickLenses takes 3 from a range of 2 yet leaves 1.
TEST_F(StatCards, EachLeavesAWoundedPlantWithTheseNumbers) {
    struct Case {
        std::string usage;
        Params params;
        Numbers after;
    };
    // Before: {5, 1, 2, 4, 10, 3}, one point of the attack being power.
    const std::vector<Case> cases{
        {"SunArmor", {{"value", 2}}, {5, 1, 2, 4, 10, 5}},
        {"SpearAndShield", {}, {5, 1, 2, 4, 10, 8}},
        {"PoisonCrust", {}, {5, 1, 2, 4, 10, 9}},
        {"StillWater", {}, {5, 1, 2, 4, 10, 7}},
        {"Overgrowth", {}, {5, 1, 2, 4, 10, 6}},
        {"CrossedStakes", {{"ShieldAmount", 4}}, {5, 1, 2, 4, 10, 11}},
        {"Watering", {{"MaxHealth", 2}, {"Heal", 9}}, {5, 1, 2, 12, 12, 3}},
        {"SpringSurge", {}, {5, 1, 2, 8, 20, 3}},
        {"Splint", {}, {5, 1, 2, 7, 10, 3}},
        {"Tillering", {}, {5, 2, 2, 4, 10, 3}},
        {"Spyglass", {}, {5, 1, 6, 4, 10, 3}},
        {"ThickLenses", {{"RangeReduce", 3}, {"PowerLayer", 2}}, {7, 1, 1, 4, 10, 3}},
        {"SplitForce", {}, {3, 2, 2, 4, 10, 3}},
        {"EclipseRain", {}, {4, 1, 2, 5, 5, 3}},
        {"Stubble", {{"value", 1}, {"tempPowerValue", 2}}, {8, 1, 2, 4, 10, 3}},
        {"Prune", {{"Damage", 2}, {"PowerLayer", 3}}, {8, 1, 2, 2, 10, 3}},
    };
    for (const Case& test : cases) {
        // Attack 4 and one layer of Power read as 5. The 6 layers of Venom equal the rise in
        // PoisonCrust's row, where armour goes from 3 to 9.
        const auto plant = Plant({1, 1}, {.attack = 4, .armor = 3, .range = 2}).With("Power").With("Venom", 6);
        // Set directly and not by a hit, so the 3 armour stays whole, while the missing 6 health
        // leaves room for the healing rows.
        plant.Data().SetHealth(4);
        EXPECT_TRUE(Play(SkillCard(test.usage, test.params), plant)) << test.usage;
        const Numbers after{plant.Attack(), plant.Strikes(),   plant.Data().AttackRange(),
                            plant.Health(), plant.MaxHealth(), plant.Armor()};
        EXPECT_EQ(after, test.after) << test.usage;
        // Frees the cell: each case plants on {1, 1}, and Place reports a failure when a cell is
        // taken.
        Kill(plant);
    }
}

TEST_F(StatCards, ArmourIsSharedOutAndGatheredIn) {
    const auto giver = Plant({0, 0}, {.armor = 5});
    const auto other = Plant({0, 1}, {.armor = 1});
    const auto enemy = Enemy({3, 0}, {.armor = 4});
    EXPECT_FALSE(Play(SkillCard("Huddle"), enemy));
    Play(SkillCard("Huddle"), giver);
    EXPECT_EQ(other.Armor(), 3);
    // Health rises by 8, from 10 to 18. That equals the 3 armour just checked on this plant plus
    // the 5 the giver started with, and it goes past the starting health.
    Play(SkillCard("ShellMeal"), other);
    EXPECT_EQ(other.Health(), 18);
    EXPECT_EQ(giver.Armor() + other.Armor(), 0);
    EXPECT_EQ(enemy.Armor(), 4);

    SetSun(3);
    // An X-cost card spends all the sun there is: 3 sun at 2 armour each give 6.
    Play(SkillCard("GrowthRings", {{"ShieldPerX", 2}}, {.xCost = true}), giver);
    EXPECT_EQ(giver.Armor(), 6);
    EXPECT_EQ(Sun(), 0);
}

TEST_F(StatCards, VenomIsDoubledSpreadCopiedFiredAndTurnedIntoElectricity) {
    const auto carrier = Enemy({3, 0}).With("Venom", 2);
    const auto other = Enemy({3, 1});
    const auto plant = Plant({0, 0});
    // Must come before Miasma: here the other enemy has no Venom yet, while afterwards it carries
    // 4 layers.
    EXPECT_FALSE(Play(SkillCard("VenomConduit"), other));
    Play(SkillCard("Catalyst"), carrier);
    // Each card builds on what the one before left. Catalyst has turned 2 layers into 4, Miasma
    // puts 4 on the neighbour, and Erosion then takes 4 of the carrier's 10 health.
    Play(SkillCard("Miasma"), carrier);
    EXPECT_EQ(other.Layers("Venom"), 4);
    Play(SkillCard("Erosion"), carrier);
    EXPECT_EQ(carrier.Health(), 6);
    Play(SkillCard("VenomTransfer"), carrier, plant);
    EXPECT_EQ(plant.Layers("Venom"), 3);
    Play(SkillCard("VenomConduit"), carrier);
    EXPECT_FALSE(carrier.Has("Venom"));
    Play(SkillCard("Thunderstorm"), carrier);
    EXPECT_EQ(carrier.Layers("Electricity"), 5);
}

TEST_F(StatCards, ABellJarAddsToItsPlantsShieldAndMistShieldsEveryPlant) {
    const auto jarred = Plant({0, 0}).With("Buffer");
    const auto other = Plant({0, 1});
    const auto enemy = Enemy({3, 0});
    ASSERT_TRUE(Play(SkillCard("BellJar"), jarred));
    EXPECT_EQ(jarred.Layers("Buffer"), 3);
    EXPECT_FALSE(other.Has("Buffer"));
    EXPECT_FALSE(Play(SkillCard("MarshMist"), enemy));
    ASSERT_TRUE(Play(SkillCard("MarshMist"), other));
    // The card was aimed at one plant, yet both must have a layer; comparing the three counts at
    // once shows every side in a failure.
    EXPECT_EQ((std::array{jarred.Layers("BufferTemp"), other.Layers("BufferTemp"), enemy.Layers("BufferTemp")}),
              (std::array{1, 1, 0}));
}

TEST_F(StatCards, QuicksilverArmoursAndPoisonsACreatureOfEitherSide) {
    // Both units are on the board before the first card is played. A card that reached more than
    // its target would leave the second with 7 armour instead of 4.
    for (const Unit& target : {Enemy({3, 0}, {.armor = 1}), Plant({0, 0}, {.armor = 1})}) {
        ASSERT_TRUE(Play(SkillCard("Quicksilver", {{"armorValue", 3}, {"venomValue", 2}}), target));
        EXPECT_EQ(target.Armor(), 4);
        EXPECT_EQ(target.Layers("Venom"), 2);
    }
}

TEST_F(StatCards, AFalseSpringLendsPowerThatIsPaidBackEveryTurn) {
    Tune("RZPC", {{"degrade", 2}});
    const auto plant = Plant({0, 0}, {.attack = 1});
    ASSERT_TRUE(Play(SkillCard("FalseSpring"), plant));
    EXPECT_EQ(plant.Attack(), 8);
    EXPECT_TRUE(plant.Has("RZPC"));
    EndTurn();
    // The card lent 7, from 1 to 8, and the turn takes back the tuned 2.
    EXPECT_EQ(plant.Attack(), 6);
    ASSERT_TRUE(Play(SkillCard("FalseSpring"), plant));
    EXPECT_EQ(plant.Attack(), 13);
    EndTurn();
    // The second loan lifts 6 to 13. A price that stacked would take 4 and leave 9.
    EXPECT_EQ(plant.Attack(), 11) << "one price, however often it is lent";
}

TEST_F(Grafting, MovesTheFirstSkillThatTheOtherLacks) {
    const auto giver = Plant({0, 0}).With("Retain").With("AntiVenom").With("Thron", 2);
    const auto taker = Plant({0, 1}).With("Retain");
    EXPECT_FALSE(Play(SkillCard("Graft"), Plant({0, 2})));
    // Retain is passed over because the taker has it, so AntiVenom is the first that can move, and
    // Thron stays because one card moves one skill.
    ASSERT_TRUE(Play(SkillCard("Graft"), giver, taker));
    EXPECT_TRUE(taker.Has("AntiVenom"));
    EXPECT_FALSE(giver.Has("AntiVenom"));
    EXPECT_TRUE(giver.Has("Retain") && giver.Has("Thron"));
}

TEST_F(Grafting, MovesOnlyTheLayersThatAreLeft) {
    const auto giver = Plant({0, 0}).With("Buffer", 3);
    const auto taker = Plant({0, 1}).With("Buffer", 1);
    // The hit uses up one of the 3 layers, so 2 move onto the taker's 1. Moving the starting count
    // would give 4.
    Hurt(giver, 1);
    Play(SkillCard("Graft"), giver, taker);
    EXPECT_EQ(taker.Layers("Buffer"), 3);
    EXPECT_FALSE(giver.Has("Buffer"));
}

} // namespace
