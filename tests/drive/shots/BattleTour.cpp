#include "drive/FullBoard.h"
#include "drive/shots/Shots.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GridManager.h"
#include "game/battle/HandManager.h"
#include "game/cards/CardDriver.h"
#include "game/effects/UIRtGrayscaleOverlay.h"

namespace {

constexpr int kFullHand = 10;

Vec2 PointOfHeld(CardType type) {
    for (const auto& held : HandManager::Instance()->Drivers()) {
        if (held->Data().CardType == type) return GameSession::Find(held->Object()).value().point;
    }
    throw DriveError("the hand holds no " + EnumName(type));
}

Vec2 PointOfPlanted(int row, int col) {
    const auto planted = GridManager::Instance()->GetGrid(row, col)->GetCardDriver();
    if (!planted) throw DriveError(fmt::format("no card stands on ({}, {})", row, col));
    return GameSession::Find(planted->Object()).value().point;
}

// On the bare table beside the board, so that no card is raised and no tooltip covers one.
void RestPointer(GameSession& game) {
    game.Hover(Vec2(Screen::Size()) * Vec2(0.2f, 0.4f));
    game.Idle();
}

void VisitBattle(GameSession& game, const Snap& snap) {
    game.EnterBattle("court_weak_1");
    RestPointer(game);
    snap("board");

    game.Press(Key::W);
    using enum CardType;
    const std::vector extras{Podslinger, SunSlash, Lawn, CherryBomb, SunArmor};
    for (std::size_t i = 0; HandManager::Instance()->GetCurrentCardCount() < kFullHand; ++i) {
        BattleManager::Instance()->JoinCardInHand(extras[i % extras.size()]);
    }
    game.Idle();
    snap("hand");

    game.Click(PointOfHeld(Podslinger));
    game.Idle();
    game.Hover(GameSession::PointOf("Cell_1_2"));
    game.Idle();
    snap("targeting");

    game.Click("Cell_1_2");
    game.Idle();

    // A card aimed at one plant outlines every plant it may take.
    game.Click(PointOfHeld(SunArmor));
    game.Idle();
    game.Hover(PointOfPlanted(1, 2));
    game.Idle();
    snap("skill_targeting");
    game.Click(GameSession::PointOf("Cell_1_2"), kRightButton);
    game.Idle();

    // The line runs from the plant taken first to the cell under the pointer.
    BattleManager::Instance()->JoinCardInHand(Transplant);
    game.Idle();
    game.Click(PointOfHeld(Transplant));
    game.Idle();
    game.Click(PointOfPlanted(1, 2));
    game.Idle();
    game.Hover(GameSession::PointOf("Cell_0_0"));
    game.Idle();
    snap("two_step");
    game.Click(GameSession::PointOf("Cell_0_0"), kRightButton);
    game.Idle();

    game.Hover(PointOfHeld(SunSlash));
    game.Idle();
    snap("hover");
    // The board and the hand keep their colours under the grey heads-up display and description.
    UIRtGrayscaleOverlay::SetEnabled(true);
    snap("grey_interface");
    UIRtGrayscaleOverlay::SetEnabled(false);

    game.Press(Key::S);
    game.Idle();
    snap("fan");
}

void VisitBeach(GameSession& game, const Snap& snap) {
    game.EnterBattle("beach_boss_fight");
    RestPointer(game);
    snap("board");
    game.Click("EndTurn");
    game.Wait(0.5f);
    snap("banner");
    game.SkipDialog();
    snap("hand");
}

void VisitFullBoard(GameSession& game, const Snap& snap) {
    SetUpFullBoard(game);
    RestPointer(game);
    snap("board");
    game.Click("EndTurn");
    game.Wait(2.6f);
    snap("resolution");
}

} // namespace

REGISTER_TOUR("battle", VisitBattle);
REGISTER_TOUR("battle_beach", VisitBeach);
REGISTER_TOUR("battle_full", VisitFullBoard);
