/*
 * Pictures two boss fights some turns in. Both tours begin with JoinBossFight, which plants a row,
 * ends turns and finds the boss; one then hovers over it, and the other plays its death and goes
 * on to the next turn.
 */
#include "drive/shots/Shots.h"
#include "game/battle/GridManager.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"

namespace {

constexpr int kTurnsIn = 2;

// Leaves the fight some turns in, with a line of plants, and returns the boss.
Ref<CardDriver> JoinBossFight(GameSession& game, const std::string& battle) {
    game.EnterBattle(battle);
    // Fills row 0 across the board's whole width, HornedPod on even columns and RimePod on odd
    // ones.
    for (int col = 0; col < GridManager::Instance()->Width; ++col) {
        CardFactory::CreateCardAtGrid(col % 2 == 0 ? CardType::HornedPod : CardType::RimePod, 0, col, false);
    }
    // Dialogs are skipped before each click on EndTurn, and once more after the last turn.
    for (int turn = 0; turn < kTurnsIn; ++turn) {
        game.SkipDialog();
        game.Click("EndTurn");
    }
    game.SkipDialog();
    game.Press(Key::S);
    game.SkipDialog();
    for (const auto& enemy : GridManager::Instance()->GetAllEnemyCardDriver()) {
        if (enemy->Card()->IsBoss()) return enemy;
    }
    throw DriveError(battle + " has no boss on the board");
}

void VisitCourtBoss(GameSession& game, const Snap& snap) {
    const auto boss = JoinBossFight(game, "boss_1");
    snap("fight");
    game.Hover(GameSession::Find(boss->Object()).value().point);
    game.SkipDialog();
    snap("rules");
}

void VisitBeachBoss(GameSession& game, const Snap& snap) {
    const auto ship = JoinBossFight(game, "beach_boss_fight");
    snap("fight");
    // The death routine is started directly, with no damage dealt, and the short wait catches it
    // partway.
    ship->StartRoutine(ship->OnDeadCoroutine());
    game.Wait(0.25f);
    snap("sinking");
    game.SkipDialog();
    game.Click("EndTurn");
    game.SkipDialog();
    game.Press(Key::S);
    game.SkipDialog();
    snap("captain");
}

} // namespace

REGISTER_TOUR("boss_court", VisitCourtBoss);
REGISTER_TOUR("boss_beach", VisitBeachBoss);
