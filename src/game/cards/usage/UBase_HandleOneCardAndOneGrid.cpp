/*
 * Supplies the second step of a two-step selection, where the target is a cell. Marking, hovering
 * and choosing all ask IsTargetGrid, and the base class drives the order.
 */
#include "game/cards/usage/UBase_HandleOneCardAndOneGrid.h"

#include "game/battle/CardGrid.h"
#include "game/cards/usage/TargetHighlight.h"

namespace Game::Cards::Usage {

using namespace TargetHighlight;

Routine UBase_HandleOneCardAndOneGrid::StartExecute() {
    return SpendCardOn(HandleExecute(), "UBase_HandleOneCardAndOneGrid");
}

void UBase_HandleOneCardAndOneGrid::MarkSecondCandidates() {
    ShowCellLines([this](const Ref<CardGrid>& cell) { return IsTargetGrid(cell); });
}

void UBase_HandleOneCardAndOneGrid::HoverSecond(const Ref<CardGrid>& grid, bool entered) {
    // A cell that is refused gets the resting look, even on entering.
    SetCellHovered(grid, entered && IsTargetGrid(grid));
}

bool UBase_HandleOneCardAndOneGrid::TryChooseSecond(const Ref<CardGrid>& grid) {
    if (!grid || !IsTargetGrid(grid)) return false;
    // Stored on success alone; it stays set through the effect until ForgetSecond clears it.
    targetGrid = grid;
    return true;
}

} // namespace Game::Cards::Usage
