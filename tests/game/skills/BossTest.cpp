/*
 * Boss skills are tested in two ways. Small battles place a boss by hand, hurt it by exact amounts
 * and check where it stands and what the screen shows. Whole fights are then played by ending
 * turns, with a player healed each turn and strong plants, until the game is over, and the bosses
 * must die in the right order. The setting for the screen effects is static, so the first fixture
 * restores it after each test.
 */
#include "engine/render/ScreenPass.h"
#include "engine/scene/Scene.h"
#include "framework/event/EventMgr.h"
#include "game/cards/CardFactory.h"
#include "game/effects/UIRtGrayscaleOverlay.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/run/GameBattleState.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/services/settings/GameSettings.h"
#include "support/Battle.h"

namespace {

// The effect is switched by moving its object, and a height near 0 means on. The move takes time,
// so callers let a second pass after a change.
bool IsScreenBleached() {
    return MainCameraMgr::Instance()->PostProcessMap[PostProcessType::WhiteOnly]->LocalPosition().y < 0.5f;
}

void AllowBossEffect(bool allowed) {
    GameSettings::BossScreenEffectEnabled = allowed;
    // Setting the field tells nobody, so the event is raised as well. Its argument is reversed: 0
    // for allowed, 1 for not.
    GameSettings::OnChanged(GameSettings::kBossScreenEffectKey).Invoke(allowed ? 0 : 1);
}

class BossSkills : public Battle {
protected:
    ~BossSkills() override { GameSettings::BossScreenEffectEnabled = true; }
};

TEST_F(BossSkills, TheFogKingSlipsAwayOnlyFromDirectWoundsWhileItIsNotFrozen) {
    auto king = Enemy({3, 2}, {.health = 50, .armor = 3, .boss = true, .skills = {"FogKing", "Prowl"}});
    const auto movesAfter = [&](int damage, AttackType type) {
        const Spot before = king.Where();
        Hurt(king, damage, type);
        return king.Where() != before;
    };
    // The armor of 3 takes it all, so there is no wound and no move. The next hit of 1 goes
    // through.
    EXPECT_FALSE(movesAfter(3, AttackType::Normal));
    EXPECT_TRUE(movesAfter(1, AttackType::Normal));
    EXPECT_TRUE(movesAfter(1, AttackType::Skill));
    EXPECT_FALSE(movesAfter(1, AttackType::Electronic));
    // The attack grows by 5 on every third turn.
    for (const int attack : {0, 0, 5, 5, 5, 10}) {
        EndTurn();
        EXPECT_EQ(king.Attack(), attack);
    }
    king.With("Freeze");
    EXPECT_FALSE(movesAfter(1, AttackType::Normal));
}

TEST_F(BossSkills, TheBleachedScreenFollowsTheKingAndTheSetting) {
    const auto isBleachedWith = [&](bool allowed) {
        AllowBossEffect(allowed);
        StepSeconds(1);
        return IsScreenBleached();
    };
    Begin();
    AllowBossEffect(false);
    auto king = Enemy({3, 2}, {.skills = {"FogKing"}});
    EXPECT_FALSE(IsScreenBleached());
    EXPECT_TRUE(isBleachedWith(true));
    EXPECT_FALSE(isBleachedWith(false));
    EXPECT_TRUE(isBleachedWith(true));
    Kill(king);
    StepSeconds(1);
    EXPECT_FALSE(IsScreenBleached());
    // With the king dead, switching the setting on must not bring the effect back.
    EXPECT_FALSE(isBleachedWith(true));
}

TEST_F(BossSkills, TheGreyInterfaceObeysTheSettingAndEndsWithTheScene) {
    const auto isGrey = [] {
        // Looked up anew each time, since starting a run changes the scene.
        return Scene::FindComponents<UIRtGrayscaleOverlay>().at(0)->Object()->Get<ScreenPass>()->IsEnabled();
    };
    UIRtGrayscaleOverlay::SetEnabled(true);
    EXPECT_TRUE(isGrey());
    StartRun();
    EXPECT_FALSE(isGrey());
    AllowBossEffect(false);
    UIRtGrayscaleOverlay::SetEnabled(true);
    EXPECT_FALSE(isGrey());
}

TEST_F(BossSkills, TheShipRetreatsFromOneTurnsDamageAndThenAsksForMore) {
    auto ship =
        Enemy({2, 0}, {.health = 99, .armor = 10}).With("GhostShip", {{"HurtThreshold", 10}, {"HurtThresholdUp", 5}});
    auto anchor = Plant({3, 0}).With("稳重");
    Hurt(ship, 6);
    EndTurn();
    // Still 6 for this turn, not 12, because the count starts again with each turn.
    Hurt(ship, 6);
    EXPECT_EQ(ship.Where().row, 2);
    Hurt(ship, 6);
    EXPECT_EQ(ship.Where().row, 3);
    // The ship changed places with the plant in its way.
    EXPECT_EQ(anchor.Where().row, 2);
    // The threshold is now 10 + 5 = 15 and the count began again at 0. Had the surplus of 12 - 10
    // = 2 been kept, 14 would have been enough.
    Hurt(ship, 14);
    EXPECT_EQ(ship.Where().row, 3);
    Hurt(ship, 1);
    Hurt(ship, 20);
    EXPECT_EQ(ship.Where().row, 4);
}

TEST_F(BossSkills, TheSinkingShipHitsBothSidesAndIsNotDrivenBackByTheirThorns) {
    auto ship = Enemy({2, 0}).With("GhostShip", {{"HurtThreshold", 1}});
    auto thorny = Plant({3, 0}, {.health = 40}).With("Thron", 5);
    auto crew = Enemy({4, 4}, {.armor = 25});
    Kill(ship);
    // The blow is 30: the plant keeps 40 - 30 = 10, and the crew's armor of 25 lets 5 through.
    EXPECT_EQ(thorny.Health(), 10);
    // Thorns of 5 exceed the threshold of 1. A retreat would have swapped the plant into row 2.
    EXPECT_EQ(thorny.Where().row, 3);
    EXPECT_EQ(crew.Health(), 5);
}

// The shipped fights, with their opponents and waves, against a line of plants that no balancing will overcome.
class BossFight : public GameTest {
protected:
    // A fight that never ends fails the test here instead of running on.
    static constexpr int kMaxTurns = 40;
    static constexpr int kPlenty = 900;

    // Returns the bosses in the order in which they died.
    std::vector<CardType> Fight(const std::string& battle) {
        game.EnterBattle(battle);
        EventMgr::AddListener<GameEventMessage::OnCardKilled>(
            {this, [this](Shared<GameEventMessage::OnCardKilled> message) {
                 if (message->deadCard->IsBoss() && message->deadCardDriver->IsDead())
                     slain_.push_back(message->deadCard->cardData->CardType);
             }});
        const auto player = RogueManager::Instance()->player->data;
        for (int turn = 0; turn < kMaxTurns && !GameBattleState::IsGameEnd; ++turn) {
            // Healed before every turn, so that the player does not lose before the bosses fall.
            player->SetHealth(player->MaxHealth());
            FillTheHomeRow();
            game.SkipDialog();
            game.Click("EndTurn");
            EXPECT_TRUE(game.ListenUntil([] { return GameBattleState::IsGameEnd || IsPlayersTurn(); }, 300));
        }
        EXPECT_TRUE(GameBattleState::IsGameEnd);
        game.SkipDialog();
        return slain_;
    }

private:
    static bool IsPlayersTurn() { return GameSession::CanAct() && BattleManager::Instance()->IsPlayerPhase(); }

    static void FillTheHomeRow() {
        const auto board = GridManager::Instance();
        for (int col = 0; col < board->Width; ++col) {
            const auto data = CardFactory::CreateCardData(CardType::Podslinger);
            data->MaxHealth = kPlenty;
            data->ActualDamage = 12;
            data->ActualAttackMultiplier = 2;
            // From row 0 the plants reach the far end of the board.
            data->ActualAttackRange = board->Length;
            CardFactory::CreateCardAtGrid(CardFactory::CreateCard(data), 0, col, false);
        }
    }

    // Never emptied, so a test should call Fight once.
    std::vector<CardType> slain_;
};

TEST_F(BossFight, TheCourtEndsWithTheFogKing) {
    EXPECT_EQ(Fight("boss_1"), std::vector{CardType::Boss1});
    // The effect must also be gone after a complete fight, not just after a single kill.
    EXPECT_FALSE(IsScreenBleached());
}

TEST_F(BossFight, TheBeachEndsWithTheShipAndThenItsCaptain) {
    EXPECT_EQ(Fight("beach_boss_fight"), (std::vector{CardType::PirateShip, CardType::PirateCaptain}));
}

} // namespace
