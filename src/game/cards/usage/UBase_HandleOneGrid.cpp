/*
 * Lines the cells that IsTargetGrid accepts and runs the effect on the one that is clicked. The
 * chosen cell passes through targetGrid to PlantEffect, which plays a sound there and then awaits
 * the subclass's HandleExecute.
 */
#include "game/cards/usage/UBase_HandleOneGrid.h"

#include "game/battle/CardGrid.h"
#include "game/cards/usage/TargetHighlight.h"
#include "game/services/input/MyInput.h"
#include "game/services/sound/SoundAt.h"

namespace Game::Cards::Usage {

using namespace TargetHighlight;

void UBase_HandleOneGrid::OnEnterSelect() {
    ShowCellLines([this](const Ref<CardGrid>& cell) { return IsTargetGrid(cell); });
}

Routine UBase_HandleOneGrid::ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) {
    const bool valid = grid && IsTargetGrid(grid);
    if (valid) {
        // Must be set before StartExecute, because PlantEffect reads its position without a test,
        // and must last until the effect is over.
        targetGrid = grid;
        co_await StartExecute();
        targetGrid = nullptr;
    }
    onExecuteEnd(valid);
}

Routine UBase_HandleOneGrid::StartExecute() { return SpendCardOn(PlantEffect(), MyInput::GetLockHandleName("")); }

Routine UBase_HandleOneGrid::PlantEffect() {
    PlaySoundAt("plant", targetGrid->Position());
    co_await HandleExecute();
}

void UBase_HandleOneGrid::OnExit() { ClearCellLines(); }

void UBase_HandleOneGrid::OnGridEnter(const Ref<SceneObject>& collider) {
    const auto cell = CellOf(collider);
    if (cell && IsTargetGrid(cell)) SetCellHovered(cell, true);
}

// No target test is needed: a cell that was never highlighted just gets its resting look again.
void UBase_HandleOneGrid::OnGridExit(const Ref<SceneObject>& collider) { SetCellHovered(CellOf(collider), false); }

} // namespace Game::Cards::Usage
