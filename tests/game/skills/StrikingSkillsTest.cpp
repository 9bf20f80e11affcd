/*
 * Checks whom a strike reaches, how hard it hits, how often it falls, and how upgrades feed those
 * numbers. Most tests place attackers and targets, end a turn and derive the strikes from the
 * health that is missing. Others build cards directly, or compare a card in battle with the one in
 * the player's deck, to see that upgrades and growth are neither applied twice nor carried over.
 */
#include "engine/assets/JsonRecord.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/skill/CS_Attack.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/run/GameBattleState.h"
#include "game/run/RogueManager.h"
#include "support/Battle.h"

namespace {

using StrikingSkills = Battle;

TEST_F(StrikingSkills, AttackVariantsChooseTheirOwnTargets) {
    auto wild = Plant({0, 0}, {.attack = 3, .range = 3, .skills = {"WildAttack", "Hunger"}});
    auto eaten = Plant({1, 0}, {.attack = 2, .health = 3});
    auto behindAlly = Enemy({3, 0});
    Plant({1, 2}, {.attack = 3, .range = 3, .skills = {"ShyAttack", "ThreeAttack"}});
    auto looming = Enemy({2, 2});
    auto aside = Enemy({2, 3});
    // The wild plant strikes the ally in front of it, and the kill adds the victim's 2 attack to
    // its own 3. The shy one holds back while an enemy stands right before it, so the three
    // enemies keep all their 30 health.
    EndTurn();
    EXPECT_FALSE(eaten.IsOnBoard());
    EXPECT_EQ(wild.Attack(), 5);
    EXPECT_EQ(behindAlly.Health() + looming.Health() + aside.Health(), 30);

    Kill(looming);
    EndTurn();
    // With the cell ahead clear, the three-lane strike of 3 lands in the side lane.
    EXPECT_EQ(aside.Health(), 7);
}

TEST_F(StrikingSkills, TheShearsAlternateAndEveryVolleyFollowsThePattern) {
    Plant({1, 1}, {.attack = 1, .strikes = 2, .skills = {"Shears"}});
    const std::array lanes{Enemy({2, 0}), Enemy({2, 1}), Enemy({2, 2})};
    // With two volleys a turn, the middle lane loses 2 to each and the side lanes 1 each, in
    // turns: 4 in the middle, then 2 on both sides, then the middle again.
    for (const auto healths : {std::array{10, 6, 10}, {8, 6, 8}, {8, 2, 8}}) {
        EndTurn();
        EXPECT_EQ((std::array{lanes[0].Health(), lanes[1].Health(), lanes[2].Health()}), healths);
    }
}

TEST_F(StrikingSkills, ShearsWithoutAnAttackSaySoAndLeaveTheCardAlone) {
    auto plant = Plant({1, 1}, {.attack = 1});
    // The shears work on the card's attack skill, so without it adding them must log an error and
    // change nothing.
    plant->Skills().RemoveSkill<Game::Cards::Skill::CS_Attack>();
    plant.With("Shears");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cant find CS_ATTACK")));
    const std::array lanes{Enemy({2, 0}), Enemy({2, 1}), Enemy({2, 2})};
    EndTurn(2);
    plant->Skills().RemoveSkill("CS_Scissor");
    plant.With("Attack");
    EndTurn();
    // One plain strike of 1 in the middle shows that the failed shears left no pattern behind.
    EXPECT_EQ((std::array{lanes[0].Health(), lanes[1].Health(), lanes[2].Health()}), (std::array{10, 9, 10}));
}

TEST_F(StrikingSkills, TheRangeUpgradeTradesItsAttackBonusForReachButNeverBelowZero) {
    // The enemy stands two rows away, within reach thanks to the extra range. A bonus of -1 leaves
    // 2 attack and 8 health; -5 would make it -2, is held at 0 and does no harm.
    for (const auto [bonus, health] : {std::pair{-1, 8}, {-5, 10}}) {
        SCOPED_TRACE(bonus);
        auto plant = Plant({0, 0}, {.attack = 3}).With("upgrade_range", {{"range", 1}, {"attack", bonus}});
        auto far = Enemy({2, 0});
        EXPECT_EQ(plant.Attack(), std::max(0, 3 + bonus));
        EndTurn();
        EXPECT_EQ(far.Health(), health);
        // Both cases use the same cells, so the board must be empty before the second.
        GridManager::Instance()->CleanAllCards();
        Settle();
    }
}

TEST_F(StrikingSkills, AHealthUpgradeTakesBackOnlyTheHealthWhenItIsRemoved) {
    const Unit plant = CardFactory::CreateCard(DefinePlant({.health = 10}));
    plant.Data().SetHealth(5);
    plant.With("upgrade_health", {{"value", 3}});
    EXPECT_EQ((std::pair{plant.Health(), plant.MaxHealth()}), (std::pair{8, 13}));
    plant.card->SkillManager->RemoveSkill("CS_UpgradeHealth");
    // Removal takes the 3 back from current health alone; the maximum stays at 13.
    EXPECT_EQ((std::pair{plant.Health(), plant.MaxHealth()}), (std::pair{5, 13}));
}

TEST_F(StrikingSkills, ArmourBreakDoublesOnlyWhileThereIsArmour) {
    Plant({1, 0}, {.attack = 5, .strikes = 2}).With("ArmorBreak");
    auto knight = Enemy({2, 0}, {.health = 20, .armor = 2});
    EndTurn();
    // The first strike doubles to 10 and loses 2 to the armour; the second meets none and deals 5.
    EXPECT_EQ(knight.Health(), 20 - 8 - 5);
}

TEST_F(StrikingSkills, AStatusStrikeIsMadeWithoutDamageAndTheOctopusSparesBosses) {
    Plant({1, 0}, {.strikes = 2}).With("VenomAttack", {{"value", 2}}).With("DirtyAttack", {{"value", 0}});
    auto victim = Enemy({2, 0}, {.attack = 3});
    Plant({1, 2}, {.attack = 1, .skills = {"ThreeAttack", "Entangle"}});
    auto boss = Enemy({2, 2}, {.boss = true});
    auto left = Enemy({2, 1});
    auto right = Enemy({2, 3});
    EndTurn();
    // Two strikes without attack still give 2 venom each and take 1 attack each.
    EXPECT_EQ(victim.Layers("Venom"), 4);
    EXPECT_EQ(victim.Attack(), 1);
    // The strike covers three lanes but attaches to one enemy: the boss is passed over, and the
    // right one goes free once the left is held.
    EXPECT_TRUE(left.Has("OctAttach"));
    EXPECT_FALSE(boss.Has("OctAttach") || right.Has("OctAttach"));
}

TEST_F(StrikingSkills, SplashesReachOnlyOpponentsAndDrawNoThorns) {
    // The threshold is raised so that the ice stays countable as layers.
    Tune("Ice", {{"threshold", 9}});
    auto melon = Plant({0, 1}, {.attack = 3, .range = 2}).With("FrostSplash", {{"Damage", 2}}).With("SporeJet");
    auto target = Enemy({2, 1});
    auto diagonal = Enemy({3, 2}).With("Thron", 5);
    auto farInLane = Enemy({4, 1});
    auto ally = Plant({1, 1});
    EndTurn();
    EXPECT_EQ(target.Health(), 7);
    EXPECT_EQ(diagonal.Health(), 8);
    // Four rows off and beyond the range of 2, it still loses the full 3 but gets no ice, so this
    // is not the splash.
    EXPECT_EQ(farInLane.Health(), 7);
    // The diagonal enemy's thorns of 5 would show here if the splash had set them off.
    EXPECT_EQ(ally.Health() + melon.Health(), 20);
    EXPECT_EQ((std::array{target.Layers("Ice"), diagonal.Layers("Ice"), farInLane.Layers("Ice"), ally.Layers("Ice")}),
              (std::array{1, 1, 0, 0}));
}

TEST_F(StrikingSkills, ASplashMaySetOffDeathsThatTakeBothCardsBeforeTheStrikeLands) {
    auto melon = Plant({1, 1}, {.attack = 1, .skills = {"Splash", "FrostAttack", "BloodDrink", "Loop"}});
    auto target = Enemy({2, 1}, {.skills = {"EscapeRoot"}});
    // The splash kills this card first, and its blast removes both the attacker and the target
    // while the strike is still under way. The strike's remaining effects must cope with both
    // being gone.
    Enemy({2, 2}, {.health = 1, .skills = {"MarshGas"}});
    EndTurn();
    EXPECT_FALSE(melon.IsOnBoard() || target.IsOnBoard());
}

TEST_F(StrikingSkills, KindlingDoublesTheAllyBehindForOneTurn) {
    auto shooter = Plant({0, 0}, {.attack = 3, .range = 3});
    Plant({1, 0}, {.skills = {"QuickAttack", "Kindle"}});
    auto target = Enemy({3, 0});
    EndTurn();
    // 3 attack doubled to 6; afterwards it has to be back at 3.
    EXPECT_EQ(target.Health(), 4);
    EXPECT_EQ(shooter.Attack(), 3);
}

TEST_F(StrikingSkills, UpgradesCountOnceHoweverOftenTheCardIsBuilt) {
    const Unit original =
        Unit(CardFactory::CreateCard(DefinePlant({.attack = 1, .health = 10, .skills = {"DoubleAttack"}})))
            .With("upgrade_health", {{"value", 3}})
            .With("upgrade_attackMultiplier", {{"value", 1}})
            .With("upgrade_attack", {{"value", 2}});
    const auto loaded = MakeShared<CardData>();
    const Json saved = ToJson(original.Data());
    FromJson(JsonField(saved, JsonRules::Lenient), *loaded);
    // The ways to get a card from upgraded data: the same data again, a clone, a copied card and a
    // round trip through JSON. An upgrade applied again would show as 5 attack or 16 health
    // instead of 3 and 13.
    const std::array<Unit, 5> builds{original, CardFactory::CreateCard(original.card->cardData),
                                     CardFactory::CreateCard(original.Data().Clone()),
                                     CardFactory::CopyCard(original.card), CardFactory::CreateCard(loaded)};
    for (const Unit& build : builds) {
        EXPECT_EQ((std::array{build.Attack(), build.Strikes(), build.Health(), build.MaxHealth()}),
                  (std::array{3, 3, 13, 13}));
    }
}

TEST_F(StrikingSkills, VolleysGrownInBattleDoNotReachTheDeck) {
    Tune("GrowBamboo", {{"Delay", 1}});
    setup.deck = {DefinePlant({.attack = 1, .skills = {"GrowBamboo"}})};
    setup.firstDraw = 1;
    const Unit bamboo = Hand().front();
    ASSERT_TRUE(Play(bamboo, {0, 0}));
    EndTurn();
    EXPECT_GT(bamboo.Strikes(), 1);
    // The played card has grown, while the deck's entry must keep its single strike for later
    // battles.
    EXPECT_EQ(RogueManager::Instance()->GetPlayerCardInventory()->CardList().front()->AttackMultiplier(), 1);
}

TEST_F(StrikingSkills, TheSwarmCountsThoseOnTheBoardAndEndsAtZero) {
    const Stats shroom{.attack = 1, .skills = {"Swarm"}};
    auto first = Plant({0, 0}, shroom);
    auto second = Plant({0, 1}, shroom);
    auto held = PlantCard(shroom);
    // Its own 1 plus the two on the board; the held card does not count itself. After one dies,
    // the survivor has 1 + 1.
    EXPECT_EQ(held.Attack(), 3);
    Kill(second);
    EndTurn();
    EXPECT_EQ(first.Attack(), 2);

    // The counter is static, so leaving the battle with a shroom still standing must bring it back
    // to zero.
    game.EnterRoom(SceneType::Store);
    game.Idle();
    EXPECT_EQ(GameBattleState::SmallShroomFieldCount, 0);
}

} // namespace
