/*
 * Plays a card by how far it was carried, not by the cell it was dropped on. Empty cells are still
 * lined and react to the pointer during the selection, and OnExit clears those marks.
 */
#include "game/cards/usage/UBase_HandleAll.h"

#include "game/battle/CardGrid.h"
#include "game/cards/CardDriver.h"
#include "game/cards/usage/TargetHighlight.h"
#include "game/services/input/MyInput.h"

using namespace Game::Cards::Usage::TargetHighlight;

namespace {

constexpr float kPlayDistance = 0.2f;

} // namespace

bool UBase_HandleAll::IsTargetGrid(const Ref<CardGrid>& grid) { return grid && grid->IsEmpty(); }

void UBase_HandleAll::OnEnterSelect() { ShowCellLines(IsTargetGrid); }

Routine UBase_HandleAll::ExecuteAtTargetGrid(Ref<CardGrid>, ExecuteEnd onExecuteEnd) {
    // Only movement to the right counts. With originPos.x at its initial 0, a card at x 0.25 is
    // played, while one at 0.15 or at -0.5 is refused.
    const bool carried = driver && driver->Position().x - originPos.x >= kPlayDistance;
    if (carried) {
        co_await StartExecute();
    } else {
        ClearOutlines();
    }
    onExecuteEnd(carried);
}

Routine UBase_HandleAll::StartExecute() { return SpendCardOn(HandleExecute(), MyInput::GetLockHandleName("")); }

void UBase_HandleAll::OnExit() {
    ClearOutlines();
    ClearCellLines();
}

void UBase_HandleAll::OnGridEnter(const Ref<SceneObject>& collider) {
    // IsTargetGrid is false for null, so a collider that is no cell needs no test of its own.
    if (const auto cell = CellOf(collider); IsTargetGrid(cell)) SetCellHovered(cell, true);
}

void UBase_HandleAll::OnGridExit(const Ref<SceneObject>& collider) { SetCellHovered(CellOf(collider), false); }
