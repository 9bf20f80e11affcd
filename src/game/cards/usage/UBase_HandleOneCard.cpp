/*
 * Outlines the cards that IsTargetType accepts, recolours them under the pointer, and runs the
 * effect on the one that is clicked. CandidateOn is the single test for hovering and for clicking,
 * so both agree on what is a target.
 */
#include "game/cards/usage/UBase_HandleOneCard.h"

#include "game/cards/CardDriver.h"
#include "game/cards/usage/TargetHighlight.h"
#include "game/cards/view/CardView.h"
#include "game/services/input/MyInput.h"

namespace Game::Cards::Usage {

using namespace TargetHighlight;

void UBase_HandleOneCard::OnEnterSelect() {
    OutlineCandidates([this](const Shared<Card>& target) { return IsTargetType(target); });
}

Routine UBase_HandleOneCard::ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) {
    // All outlines go first, so that during the effect the chosen card alone is outlined. A miss
    // leaves none.
    ClearOutlines();
    targetCardDriver = CandidateOn(grid);
    const bool valid = static_cast<bool>(targetCardDriver);
    if (valid) {
        Outline(targetCardDriver, kChosen);
        targetCardDriver->CardView()->Shake();
        co_await StartExecute();
        // Cleared after the effect has finished, since HandleExecute may read it until then.
        targetCardDriver = nullptr;
    }
    onExecuteEnd(valid);
}

Routine UBase_HandleOneCard::StartExecute() { return SpendCardOn(HandleExecute(), MyInput::GetLockHandleName("")); }

void UBase_HandleOneCard::OnExit() { ClearOutlines(); }

void UBase_HandleOneCard::OnGridEnter(const Ref<SceneObject>& collider) {
    // Recolour rather than Outline: once ExecuteAtTargetGrid has cleared the outlines, hovering
    // must not switch them on again.
    Recolour(CandidateOn(CellOf(collider)), kChosen);
}

void UBase_HandleOneCard::OnGridExit(const Ref<SceneObject>& collider) {
    Recolour(CandidateOn(CellOf(collider)), kCandidate);
}

Ref<CardDriver> UBase_HandleOneCard::CandidateOn(const Ref<CardGrid>& grid) {
    const auto other = OtherCardOn(grid);
    return other && IsTargetType(other->Card()) ? other : nullptr;
}

} // namespace Game::Cards::Usage
