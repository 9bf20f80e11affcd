/*
 * Runs whole battles on the shared Battle fixture and checks how enemy waves arrive and how a
 * battle ends. Waves and Outcome are two names for that one fixture, so their tests differ in
 * title but not in setup, while BossBattle adds enemy definitions for the boss scripts. A test
 * that needs a special battle writes setup.config before it places a unit or asks for the Manager.
 * Ending turns then brings the waves in, and the result is read from IsWon, Sanity, the player's
 * money or the scene reached after game.Idle.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/VirtualCamera.h"
#include "game/battle/BattleRewards.h"
#include "game/battle/EnemyGenerator.h"
#include "game/battle/SceneBattle.h"
#include "game/battle/waves/AutoBattleConfigGenerator.h"
#include "game/battle/waves/SpecialLevelDesign.h"
#include "game/run/GameBattleState.h"
#include "game/run/GameGloabalState.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/run/RoomInterfaces.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/input/MyInput.h"
#include "game/services/settings/UserSetting.h"
#include "support/Battle.h"

using Waves = Battle;
using Outcome = Battle;

// The boss scripts summon shipped enemies; here those are all harmless.
class BossBattle : public Battle {
protected:
    // Integer division picks the enum values 1000 to 1999: 1999 / 1000 is 1, but 2000 / 1000 is 2.
    // The constructor runs before the test body, so a test can still define one of these types
    // again with other traits.
    BossBattle() {
        for (const CardType type : EnumValues<CardType>()) {
            if (static_cast<int>(type) / 1000 == 1) DefineEnemy({.health = 3, .type = type});
        }
    }
};

// The first entry for column 1 comes in with 10 + 5 health and 0 + 2 attack. While it stands on
// the entry cell nobody else takes that cell; after its death the next turn end lets the second
// type in. By then no entry counts as upcoming, the one for column 7 included.
TEST_F(Waves, AWaveEntersAtTheTurnEndAndWaitsBehindAnEnemy) {
    const CardType first = DefineEnemy();
    const CardType second = DefineEnemy();
    setup.config.turnList[0].CardSetList = {{.col = 1, .type = first, .extraHealth = 5, .extraDamage = 2},
                                            {.col = 1, .type = second},
                                            {.col = 7, .type = second}};
    setup.config.turnList[1].CardSetList = {{.col = 1, .type = second}};
    // Stands on the very cell where the wave comes in, and has to give way to it.
    const Unit trampled = Plant({4, 1});
    EndTurn();
    const Unit entered = At({4, 1});
    EXPECT_FALSE(trampled.IsOnBoard());
    EXPECT_EQ(entered.Type(), first);
    EXPECT_EQ(entered.Health(), 15);
    EXPECT_EQ(entered.Attack(), 2);

    EndTurn();
    EXPECT_EQ(At({4, 1}), entered);
    Kill(entered);
    EndTurn();
    EXPECT_EQ(At({4, 1}).Type(), second);
    EXPECT_FALSE(EnemyGenerator::Instance()->HasUpcomingEnemyCard());
}

// The type list holds a duplicate and a skill card, and one template comes out of it. The budget
// curve eases between its keys: a third of the way from 8 to 14 it gives 8 + 6 * 7/27 = 9.556,
// where a straight line would give 10. Without randomness the budget is exact enough to count
// enemies.
TEST_F(Waves, GeneratedWavesFitTheBudgetAndAimAtWeakLanes) {
    const CardType grunt = DefineEnemy({.attack = 1, .health = 10});
    AutoBattleConfigGenerator generator({.enemyTypes = {grunt, grunt, DefineSkillCard("Creature")},
                                         .weightCurve = Curve({{0, 8}, {3, 14}}),
                                         .budgetRandomness = 0});
    ASSERT_EQ(Count(generator.Templates()), 1);
    EXPECT_EQ(generator.Templates()[0].WeightCost, 5);
    EXPECT_NEAR(generator.EvaluateTurnBudget(1), 9.556f, 0.001f);
    Begin();
    // Turn -1 lies before the first key and gets its 8, enough for one grunt at cost 5. Turn 3
    // gets 14, so two grunts take 10 and the remaining 4 cannot buy a third.
    EXPECT_EQ(Count(generator.GetNext(-1)), 1);
    EXPECT_EQ(Count(generator.GetNext(3)), 2);

    for (const int col : {0, 2, 4}) Plant({0, col}, {.health = 20});
    Enemy({3, 0}, {.health = 30});
    Enemy({3, 2}, {.health = 99, .boss = true});
    // The factor is above 1 although the boss has 99 health on the board. Lanes 0, 2 and 4 each
    // hold a plant, so the wave goes to lanes 1 and 3.
    EXPECT_FLOAT_EQ(generator.EvaluateGlobalPressureFactor(), 1.125f);
    const auto wave = generator.GetNext(3);
    ASSERT_EQ(Count(wave), 2);
    EXPECT_THAT((std::vector{wave[0].col, wave[1].col}), testing::UnorderedElementsAre(1, 3));

    Enemy({3, 4}, {.health = 300});
    // 14 * 0.35 = 4.9 falls just short of the grunt's cost of 5, so the wave is empty.
    EXPECT_FLOAT_EQ(generator.EvaluateGlobalPressureFactor(), 0.35f);
    EXPECT_EQ(Count(generator.GetNext(3)), 0);
}

TEST_F(Waves, TheGeneratorExplainsItselfOnRequest) {
    const CardType grunt = DefineEnemy({.attack = 1, .health = 10, .type = CardType::NormalZombie});
    AutoBattleConfigGenerator generator({.enemyTypes = {grunt}, .budgetRandomness = 0, .columnNoiseStrength = 0});
    // The listener holds its own share of the vector, so the vector lives as long as the listener
    // does, even past the end of the test body.
    const auto lines = MakeShared<std::vector<std::string>>();
    Log::OnLine().Add({this, [lines](LogLevel, const std::string& line) { lines->push_back(line); }});
    generator.GetNext(5);
    EXPECT_THAT(*lines, testing::IsEmpty());
    generator.SetDebugLog(true);
    generator.GetNext(5);
    // With no noise the three columns score the same and keep their index order. One grunt for 5
    // leaves 2.00 of the budget, less than the cheapest cost, and the loop stops. The loop
    // variable is a std::string because two character pointers could not be joined with +.
    for (const std::string line :
         {"ColumnScores=[C0:1.00, C1:1.00, C2:1.00]", "ColumnPriority=[C0 > C1 > C2]",
          "Break loop: ResultCount=1, RemainingBudget=2.00, MinCost=5", "Turn=5 Result=[(Col:0, Type:NormalZombie)]"}) {
        EXPECT_THAT(*lines, testing::Contains("[AutoBattleConfigGenerator] " + line));
    }
}

TEST_F(Outcome, LegendaryRewardsAreDistinctEpicsOrElseAnOrdinaryDraw) {
    const auto pool = CardPoolMgr::GetConfig(CardAccess::BossFight);
    const auto shipped = pool->cards;
    // The pool is shared configuration that the test empties, so the saved copy goes back however
    // the test is left; otherwise later tests would draw from these three cards.
    const ScopeExit restore([&] { pool->cards = shipped; });
    pool->cards.clear();
    for (const CardRarity rarity : {CardRarity::Epic, CardRarity::Rare, CardRarity::Epic}) {
        pool->cards.push_back(ConfigLoader::CardConfigsDic[DefinePlant()]);
        pool->cards.back()->CardRarity = rarity;
    }
    // Asking for 0 still yields one card. Asking for 3 yields just the two epics, at index 0 and
    // 2, with a warning; the rare card does not fill the gap.
    EXPECT_THAT(BattleRewards::GetBossLegendaryRewards(CardAccess::BossFight, 0), testing::SizeIs(1));
    EXPECT_THAT(BattleRewards::GetBossLegendaryRewards(CardAccess::BossFight, 3),
                testing::UnorderedElementsAre(pool->cards[0], pool->cards[2]));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Requested 3 epic cards but only 2")));

    // The braces copy the element before the assignment replaces the list it came from. With no
    // epic left, the rare card is handed out after a warning.
    pool->cards = {pool->cards[1]};
    EXPECT_THAT(BattleRewards::GetBossLegendaryRewards(CardAccess::BossFight, 1), testing::SizeIs(1));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("No legendary cards")));
}

TEST_F(Outcome, TheInputStaysLockedUntilTheNextRoomIsThere) {
    Manager()->WinTheGame();
    // The scene type changes before the switch is over. Stopping at that moment is what lets the
    // test see the lock; game.Idle at the end then runs the switch out.
    ASSERT_TRUE(StepUntil([] { return SceneSwitcher::Instance()->CurrentSceneType() == SceneType::CardOption; }));
    ASSERT_TRUE(SceneSwitcher::Instance()->IsSwitching());
    EXPECT_FALSE(MyInput::IsEnabled());
    game.Idle();
}

TEST_F(Outcome, TheLastKillWinsOnlyOnceEveryWaveHasCome) {
    // One turn without cards: it brings no enemy, but until it has passed a wave is still to come,
    // so the first kill does not win.
    setup.config.turnList = {{}};
    const int money = RogueManager::Instance()->player->data->Money();
    Kill(Enemy({3, 0}));
    EXPECT_FALSE(IsWon());
    // Placed before the turn ends, so that an enemy is still on the board when the list runs out
    // and the win has to wait for its death.
    const Unit last = Enemy({3, 0});
    EndTurn();
    EXPECT_FALSE(IsWon());
    Kill(last);
    EXPECT_TRUE(IsWon());
    EXPECT_THAT(RogueManager::Instance()->player->data->Money() - money,
                testing::AllOf(testing::Ge(15), testing::Le(24)));
}

TEST_F(Outcome, AnEliteWinLeadsToAChestAndThenToCards) {
    setup.config.battleType = BattleType::Elite;
    Manager()->WinTheGame();
    // The second call must not queue the rooms again: after the chest exactly one CardOption may
    // be pending.
    Manager()->WinTheGame();
    game.Idle();
    EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType(), SceneType::Chest);
    EXPECT_THAT(SceneSwitcher::Instance()->GetPendingSceneChainSnapshot(), testing::ElementsAre(SceneType::CardOption));
}

TEST_F(Outcome, NothingOfTheBattleOutlivesASwitchBehindTheCover) {
    const Unit planted = Plant({0, 0});
    const Unit held = PlantCard();
    UserSetting::ShouldUseSwitchAnimation = false;
    Manager()->WinTheGame();
    game.Idle();
    // Both handles outlive their cards, the one on the board and the one in the hand, and must
    // read as empty once the scene is gone.
    EXPECT_FALSE(planted.Driver());
    EXPECT_FALSE(held.Driver());
    EXPECT_FALSE(GameBattleState::IsGameEnd);
}

TEST_F(Outcome, ABossWinOpensTheNextChapter) {
    setup.config.battleType = BattleType::Boss;
    Manager()->WinTheGame();
    game.Idle();
    EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType(), SceneType::CardOption);
    EXPECT_EQ(RogueManager::Instance()->CurrentMapIndex(), 1);
}

TEST_F(Outcome, WithoutADefinitionTheRunGoesBackToTheMap) {
    SceneSwitcher::Instance()->Switch(SceneType::Battle,
                                      [](Ref<SceneBase> room) { room.As<IBattleRoom>()->Init(nullptr); });
    game.Idle();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Battle config not found"));
    EXPECT_EQ(SceneSwitcher::Instance()->CurrentSceneType(), SceneType::OverWorld);
}

// The cap holds for one hit, not for the turn: 7 is cut to 3, 2 stays 2, and 5 sanity is lost. A
// cap on the sum would give 3.
TEST_F(Outcome, EnemiesThatGetThroughCostSanityUpToTheCap) {
    GameGloabalState::PlayerSingleHitDamageCap = 3;
    const int before = Sanity();
    Enemy({0, 0}, {.attack = 7, .health = 7}).With("Move");
    Enemy({0, 1}, {.attack = 2, .health = 2}).With("Move");
    EndTurn();
    EXPECT_EQ(before - Sanity(), 5);
}

// With no waves listed and the sole enemy off the board after its hit, the battle looks cleared.
// Sanity at 0 must take precedence over that.
TEST_F(Outcome, TheEnemyThatEndsTheRunDoesNotWinItTheBattle) {
    setup.config.turnList.clear();
    Enemy({0, 0}, {.attack = 999, .health = 999}).With("Move");
    EndTurn();
    EXPECT_EQ(Sanity(), 0);
    EXPECT_FALSE(IsWon());
}

TEST_F(BossBattle, TheCourtBossKeepsSummoningUntilItsDeathWins) {
    setup.config.turnList.clear();
    // One known script, one empty name and one unknown name: the unknown one is warned about, the
    // empty one is passed over without a warning.
    setup.config.AdditionalBattleSceneScriptList = {"CourtBossFightLevelDesign", "", "NoSuchScript"};
    const Unit boss = Enemy({3, 2}, {.boss = true, .type = CardType::Boss1});
    EXPECT_THAT(TakeWarnings(), testing::AllOf(testing::Contains(testing::EndsWith("type: NoSuchScript")),
                                               testing::Not(testing::Contains(testing::EndsWith("type: ")))));
    EndTurn();
    // The turn list is empty, so an upcoming enemy can come only from the boss script. The boss's
    // death wins even with that enemy still waiting.
    EXPECT_TRUE(EnemyGenerator::Instance()->HasUpcomingEnemyCard());
    Kill(boss);
    EXPECT_TRUE(IsWon());
}

TEST_F(BossBattle, ASunkenShipBringsACaptainWhoseDeathWins) {
    // The script is listed twice, yet a single captain may appear.
    setup.config.AdditionalBattleSceneScriptList = {"BeachBossFightLevelDesign", "BeachBossFightLevelDesign"};
    // Defined again because the constructor's definition does not mark it as a boss.
    DefineEnemy({.boss = true, .type = CardType::PirateCaptain});
    Plant({4, 1});
    Plant({4, 2});
    Kill(Enemy({3, 2}, {.boss = true, .type = CardType::PirateShip}));
    EndTurn(2);
    const auto enemies = GridManager::Instance()->GetAllEnemyCardDriver();
    ASSERT_EQ(Count(enemies), 1);
    EXPECT_EQ(Unit(enemies[0]).Type(), CardType::PirateCaptain);
    Kill(enemies[0]);
    EXPECT_TRUE(IsWon());
}

TEST_F(BossBattle, TheStormRocksTheFreeViewsAndTheResolutionUntilTheDesignGoes) {
    setup.config.AdditionalBattleSceneScriptList = {"BeachBossFightLevelDesign"};
    Begin();
    const auto room = Manager()->Object()->GetInParent<SceneBattle>()->Object();
    // Tells whether a view turns by more than 0.01 degrees within half a second; the threshold
    // keeps rounding noise from counting as motion. Each call moves the game on, so the seven
    // views are measured one after another and not at the same moment.
    const auto rocks = [&](const char* group, const char* name) {
        const auto camera = room->Find(group)->Find(name)->Get<VirtualCamera>();
        const Quat before = camera->Pose().rotation;
        StepSeconds(0.5f);
        return glm::degrees(glm::angle(glm::inverse(before) * camera->Pose().rotation)) > 0.01f;
    };
    const auto rocking = [&] {
        std::vector<std::string> moving;
        for (const char* group : {"DefaultCamera", "DisplayCamera"}) {
            for (const char* name : {"Fixed", "UnFixed"}) {
                if (rocks(group, name)) moving.push_back(fmt::format("{}/{}", group, name));
            }
        }
        for (const char* name : {"ObserveCamera", "PileCamera", "WaveCamera"}) {
            if (rocks("CommonCameras", name)) moving.push_back(fmt::format("CommonCameras/{}", name));
        }
        return moving;
    };
    EXPECT_THAT(rocking(),
                testing::ElementsAre("DefaultCamera/UnFixed", "DisplayCamera/UnFixed", "CommonCameras/ObserveCamera"));

    // Switching the component off must still every view at once, the three that were rocking
    // included.
    room->Get<SpecialLevelDesign>()->SetEnabled(false);
    EXPECT_THAT(rocking(), testing::IsEmpty());
}
