/*
 * Carries out one step of the player's turn by clicks, drags and scrolls. Act lets the game
 * settle, has the policy choose among LegalMoves, and plays the move from the hand or drags it
 * across the board; with no move chosen it ends the turn. Since the game may change during any
 * wait, the steps check again after Settle and drop a move that no longer holds, leaving the next
 * Act to choose afresh.
 */
#include "drive/play/BattlePilot.h"

#include "drive/GameSession.h"
#include "drive/play/Controls.h"
#include "drive/play/Policy.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CardGrid.h"
#include "game/battle/states/StateDisplay.h"
#include "game/cards/CardDriver.h"
#include "game/services/input/MyInput.h"

namespace {

// A spot of the window with neither a cell nor a control on it, as a share of its size.
constexpr Vec2 kBareDesk{0.01f, 0.8f};
// From there, a swipe up brings the hand view.
constexpr Vec2 kSwipeFrom{0.01f, 0.45f};

Vec2 InWindow(Vec2 share) { return share * Vec2(Screen::Width(), Screen::Height()); }

Ref<StateDisplay> HandView() { return BattleManager::Instance()->GetFSM().GetState<StateDisplay>(); }

} // namespace

bool BattlePilot::Act() {
    if (!Settle()) return true;
    // A card still selected from an earlier step is dealt with first, by a click away from
    // everything, and no move is chosen until a later step.
    if (HandView()->Selected()) {
        game_.Click(InWindow(kBareDesk));
        return true;
    }
    const auto move = policy_.ChooseMove(LegalMoves());
    if (!move) return Controls(game_).Use("EndTurn");
    return move->card->IsOnBoard() ? DragOnBoard(*move) : PlayFromHand(*move);
}

bool BattlePilot::PlayFromHand(const Move& move) {
    const auto card = move.card->Card();
    if (!ClickOn(move.card->Object())) return false;
    // True although the move was not completed: the first click has been made, so the step counts
    // as done.
    if (!Settle() || HandView()->Selected() != card || !ClickOn(move.cell->Object())) return true;
    // A card still selected after its first target is waiting for a second one. Any other card is
    // finished here.
    if (!Settle() || HandView()->Selected() != card) return true;
    const auto second =
        Best(SecondTargets(*card, move.cell), [&](auto& cell) { return policy_.RateSecondTarget(cell); });
    return second && ClickOn((*second)->Object());
}

bool BattlePilot::DragOnBoard(const Move& move) {
    if (!BattleManager::Instance()->GetFSM().IsCurrentType<StateDisplay>()) {
        if (game_.UsesTouch()) {
            game_.Drag(InWindow(kSwipeFrom), InWindow(kBareDesk));
        } else {
            game_.Scroll(1);
        }
        if (!Settle() || !IsOnBoard(move.card)) return true;
    }
    // Both ends are looked up before the drag starts, so a card is not picked up with nowhere to
    // go.
    const auto from = GameSession::Find(move.card->Object());
    const auto to = GameSession::Find(move.cell->Object());
    if (from && to) game_.Drag(from->point, to->point);
    return from && to;
}

bool BattlePilot::Settle() {
    game_.Idle();
    const auto battle = BattleManager::Instance();
    return battle && battle->IsPlayerPhase() && MyInput::IsEnabled();
}

bool BattlePilot::ClickOn(const Ref<SceneObject>& object) {
    const auto target = GameSession::Find(object);
    if (target) game_.Click(target->point);
    return target.has_value();
}
