// Skill cards that hurt, kill, or make plants attack.

#include "game/cards/Rules.h"
#include "game/cards/deck/CardInventory.h"
#include "game/run/RogueManager.h"
#include "game/services/input/MyInput.h"
#include "support/Battle.h"

namespace {

class DamageCards : public Battle {
protected:
    // The damage of each of three plays of one card.
    std::vector<int> ThreePlays(const Unit& held, const Unit& target) {
        std::vector<int> dealt;
        for (int i = 0; i < 3; ++i) {
            const int before = target.Health();
            Play(held, target);
            dealt.push_back(before - target.Health());
            // The same card object goes back to the hand, since growth kept on the card would be
            // lost with a new one. It leaves the discard pile first, so that it is never in both
            // places.
            Deck()->discardPile->RemoveCard(held.card);
            Deck()->handManager->Join(held.card);
        }
        return dealt;
    }
};

// The second rake starts again at 5, so growth belongs to the card and not to its type. For
// SunSlash the limit of 4 caps the damage itself. The nine plays deal 47 in all, which 99 health
// survives, so no reading is cut short by a death.
TEST_F(DamageCards, GrowthStaysWithOneCard) {
    const auto enemy = Enemy({3, 0}, {.health = 99});
    const CardType rake = DefineSkillCard("Rake", {{"Damage", 5}});
    EXPECT_THAT(ThreePlays(Hold(rake), enemy), testing::ElementsAre(5, 6, 7));
    EXPECT_THAT(ThreePlays(Hold(rake), enemy), testing::ElementsAre(5, 6, 7));
    EXPECT_THAT(ThreePlays(SkillCard("SunSlash", {{"Damage", 3}, {"UpLimit", 4}}), enemy),
                testing::ElementsAre(3, 4, 4));
}

// The scythe is made before the deaths, so its damage cannot be settled at that moment. BloodPrice
// on a plant of 7 health takes 3 from the enemy, and the scythe's 4 is measured from the 17 that
// remain.
TEST_F(DamageCards, TheScytheCountsOnlyDeadPlants) {
    const auto scythe = SkillCard("Scythe", {{"damage", 2}});
    const auto enemy = Enemy({3, 0}, {.health = 20});
    Kill(Enemy({3, 1}));
    Kill(Plant({0, 0}));
    Play(SkillCard("BloodPrice"), Plant({0, 1}, {.health = 7}));
    EXPECT_EQ(enemy.Health(), 17);
    Play(scythe, enemy);
    EXPECT_EQ(enemy.Health(), 13);
}

// Two hits of 3, each doubled, take 12 from 20. After the thaw the same card takes a single plain
// 3.
TEST_F(DamageCards, ThePickHitsAFrozenEnemyTwiceAndDoubled) {
    const auto frozen = Enemy({3, 0}, {.health = 20}).With("Freeze");
    Play(SkillCard("IcePick", {{"Damage", 3}}), frozen);
    EXPECT_EQ(frozen.Health(), 8);
    Play(SkillCard("Thaw"), frozen);
    EXPECT_EQ(Sun(), 2);
    Play(SkillCard("IcePick", {{"Damage", 3}}), frozen);
    EXPECT_EQ(frozen.Health(), 5);
}

// The first two cards hurt the enemy without killing it and must pay nothing. The second jar kills
// it, and the card gained has the plain attack of 1, without the 4 layers of Power, and is on the
// player's side.
TEST_F(DamageCards, KillRewardsNeedTheCardsOwnHitToKill) {
    const auto enemy = Enemy({3, 0}, {.attack = 1, .health = 12}).With("Power", 4);
    // A reference to the live list, so the later checks see the card that the jar adds.
    const CardDataList& deck = RogueManager::Instance()->GetPlayerCardInventory()->CardList();
    Play(SkillCard("Verdict", {{"Damage", 2}}), enemy);
    Play(SkillCard("SpecimenJar"), enemy);
    EXPECT_EQ(Sun(), 0);
    EXPECT_THAT(deck, testing::IsEmpty());

    Play(SkillCard("SpecimenJar"), enemy);
    ASSERT_EQ(deck.size(), 1u);
    EXPECT_FALSE(deck[0]->IsEnemy);
    EXPECT_EQ(deck[0]->AttackDamage(), 1);
    Play(SkillCard("Verdict", {{"Damage", 2}}), Enemy({3, 1}, {.health = 2}));
    EXPECT_EQ(Sun(), 3);
}

// The plant without armour cannot be chosen, yet it stays between rammer and enemy and must not
// stop the blow. The damage equals the armour, 10 - 6 = 4, and none of it is spent.
TEST_F(DamageCards, AShellBashPassesAlliesAndKeepsItsArmour) {
    const auto rammer = Plant({0, 0}, {.armor = 6});
    EXPECT_FALSE(Play(SkillCard("ShellBash"), Plant({1, 0})));
    const auto enemy = Enemy({4, 0});
    Play(SkillCard("ShellBash"), rammer);
    EXPECT_EQ(enemy.Health(), 4);
    EXPECT_EQ(rammer.Armor(), 6);
}

// The pricked plant dies on the enemy's thorns after one of its three strikes, so that enemy loses
// 2 and not 6. The next plant must still attack. The one with 2 health is passed over by LastGasp
// and strikes for 4 only under Puppetry.
TEST_F(DamageCards, ExtraAttacksSurviveTheAttackersDeath) {
    const auto pricked = Plant({1, 0}, {.attack = 2, .strikes = 3, .health = 1});
    Plant({1, 1}, {.attack = 3, .health = 1});
    const auto healthy = Plant({1, 2}, {.attack = 4, .health = 2});
    const std::vector enemies{Enemy({2, 0}).With("Thron"), Enemy({2, 1}), Enemy({2, 2})};
    Play(SkillCard("LastGasp"), {0, 0});
    EXPECT_FALSE(pricked.IsOnBoard());
    EXPECT_EQ(enemies[0].Health(), 8);
    EXPECT_EQ(enemies[1].Health(), 7);
    EXPECT_EQ(enemies[2].Health(), 10);
    Play(SkillCard("Puppetry"), healthy);
    EXPECT_EQ(enemies[2].Health(), 6);
}

// The charged enemy dies first, and its discharge of 2 kills the shocked one and brings the
// weakened one from 3 to 1. That one now qualifies, though it did not at the start. Compost takes
// it, the charged one and the plant, which makes 3 sun and 3 cards.
TEST_F(DamageCards, CompostTestsEachHealthWhenItsTurnComes) {
    setup.deck.assign(5, DefinePlant());
    const auto charged = Enemy({2, 0}, {.health = 1}).With("Electricity", 2);
    const auto weakened = Enemy({2, 1}, {.health = 3});
    const auto shocked = Enemy({2, 2}, {.health = 1});
    const auto plant = Plant({0, 0}, {.health = 1});
    Play(SkillCard("Compost"), charged);
    for (const Unit& unit : {charged, weakened, shocked, plant}) EXPECT_FALSE(unit.IsOnBoard()) << unit;
    EXPECT_EQ(Sun(), 3) << "the discharge took one of them first";
    EXPECT_EQ(Hand().size(), 3u);
}

// The parameter is the name of a skill card; each name in the list below gets a battle of its own.
class WinningBlow : public Battle, public testing::WithParamInterface<std::string> {};

// The effect goes on while the battle is being left.
TEST_P(WinningBlow, LeavesNoDialogAndNoLock) {
    // With no turns left to bring enemies, the death of the one on the board wins the battle.
    setup.config.turnList.clear();
    setup.deck.assign(3, DefinePlant());
    const auto enemy = Enemy({2, 0}, {.health = 1}).With("Electricity");
    // Nine strikes against an enemy with 1 health leave the attack with more to do after the win.
    const auto plant = Plant({1, 0}, {.attack = 1, .strikes = 9, .health = 2, .armor = 1});
    for (int col = 1; col < 5; ++col) Plant({3, col}, {.health = 1}).With("Electricity");
    SkillCard("Rake").With("Exhaust");
    if (GetParam() == "Injection") enemy->Skills().RemoveAllBuff();
    const auto held = SkillCard(GetParam());
    // Some of these cards take an enemy and others a plant. The second attempt is made only if the
    // first was refused.
    ASSERT_TRUE(Play(held, enemy) || Play(held, plant));
    ASSERT_TRUE(IsWon());
    // Time enough for the effect to finish and the battle to be left; after it the manager must be
    // gone and the input free again.
    StepSeconds(15);
    EXPECT_FALSE(BattleManager::Instance());
    EXPECT_TRUE(MyInput::IsEnabled());
}
INSTANTIATE_TEST_SUITE_P(SkillCards, WinningBlow,
                         testing::Values("Injection", "Compost", "BloodPrice", "BitternBoom", "Puppetry", "ShellBash",
                                         "SpecimenJar"));

} // namespace
