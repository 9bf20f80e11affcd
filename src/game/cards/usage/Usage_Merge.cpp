/*
 * Merges the dragged card with one on the board and shows the result beforehand. Entering a cell
 * asks BoardMerge for the product and, if there is one, opens a card preview and a text window
 * beside the occupant. Leaving the cell, merging, or ending the selection removes them through
 * CleanMergeTip.
 */
#include "game/cards/usage/Usage_Merge.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/AttackRangeRender.h"
#include "game/battle/GridManager.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/DescriptionWindow.h"
#include "game/card_ui/description/DescriptionWindowForCard.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/description/CardDescriber.h"
#include "game/cards/usage/BoardMerge.h"
#include "game/cards/usage/TargetHighlight.h"

namespace Game::Cards::Usage {

using namespace TargetHighlight;

namespace {
constexpr Vec3 kPreviewOffset{-0.1f, 0, 0};
// Far enough out to leave the previewed card uncovered.
constexpr Vec3 kPreviewTextOffset{-0.24f, 0, 0.13f};
} // namespace

void Usage_Merge::OnEnterSelect() {
    CleanMergeTip();
    for (const auto& cell : GridManager::Instance()->grids) {
        if (BoardMerge::IsPossible(cell, card)) Outline(cell->GetCardDriver(), kCandidate);
    }
}

Routine Usage_Merge::ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) {
    // The product is worked out before anything is paid, so a cell that gives none costs nothing
    // and is reported as a failure.
    const auto product = BoardMerge::Product(grid, card);
    if (product) {
        HandleCost();
        BoardMerge::Apply(grid, driver, product);
        CleanMergeTip();
    }
    onExecuteEnd(product != nullptr);
    co_return;
}

void Usage_Merge::OnExit() {
    ClearOutlines();
    if (const auto range = AttackRangeRender::Instance()) range->Clear();
    CleanMergeTip();
}

void Usage_Merge::OnGridEnter(const Ref<SceneObject>& collider) {
    const auto cell = CellOf(collider);
    // Entering the cell whose previews are already open keeps them instead of building them again.
    if (!cell || cell == currentTipGrid_) return;
    // Must run before the fields are overwritten below, or the old windows would stay on screen
    // with nothing left to destroy them.
    CleanMergeTip();
    const auto product = BoardMerge::Product(cell, card);
    const auto describer = Describer::Instance();
    if (!product || !describer) return;

    // Remembered only once there is something to show, so a cell without a product is tried again
    // on the next entry.
    currentTipGrid_ = cell;
    // Both windows hang on the occupant of the cell, not on the dragged card, each with its own
    // offset.
    const auto anchor = cell->GetCardDriver()->Object();
    const auto preview = describer->CreateDescriptionWindowForCrd();
    preview->Show(product);
    preview->SetPos(anchor, kPreviewOffset);
    mergeTipUI_ = preview->Object();
    const auto text = describer->CreateDescriptionWindow();
    text->Show(product->describer->GetDescriberMessage());
    text->SetPos(anchor, kPreviewTextOffset);
    mergeTipUIText_ = text->Object();
}

void Usage_Merge::CleanMergeTip() {
    // Forgetting the cell lets the same one open its previews again later.
    currentTipGrid_ = nullptr;
    Destroy(mergeTipUI_);
    Destroy(mergeTipUIText_);
}

} // namespace Game::Cards::Usage
