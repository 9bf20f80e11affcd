#include "drive/FullBoard.h"
#include "drive/shots/Shots.h"
#include "game/battle/BattleManager.h"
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

void VisitBattle(GameSession& game, const Snap& snap) {
    game.EnterBattle("court_weak_1");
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
    snap("board");
    game.Click("EndTurn");
    game.Wait(0.5f);
    snap("banner");
    game.SkipDialog();
    snap("hand");
}

void VisitFullBoard(GameSession& game, const Snap& snap) {
    SetUpFullBoard(game);
    snap("board");
    game.Click("EndTurn");
    game.Wait(2.6f);
    snap("resolution");
}

} // namespace

REGISTER_TOUR("battle", VisitBattle);
REGISTER_TOUR("battle_beach", VisitBeach);
REGISTER_TOUR("battle_full", VisitFullBoard);
