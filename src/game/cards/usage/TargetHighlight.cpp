/*
 * Switches dotted outlines on cards and lines around cells on and off for the usages. Some
 * functions mark one card or cell, while others walk all cells of the GridManager. The marks live
 * in the card views and cells themselves, so the two clearing functions sweep the whole board
 * without knowing which usage set them.
 */
#include "game/cards/usage/TargetHighlight.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/GridManager.h"
#include "game/cards/CardDriver.h"
#include "game/cards/view/CardView.h"

namespace Game::Cards::Usage::TargetHighlight {
namespace {

constexpr Color kHoveredLine{2, 2, 2, 2};

std::vector<Ref<CardGrid>> Cells() {
    const auto board = GridManager::Instance();
    // Without a board the list is empty, so the loops over it do nothing.
    return board ? board->grids : std::vector<Ref<CardGrid>>();
}

} // namespace

Ref<CardGrid> CellOf(const Ref<SceneObject>& collider) { return collider ? collider->Get<CardGrid>() : nullptr; }

void Outline(const Ref<CardDriver>& target, Color color) {
    // Accepting null lets callers pass the result of a candidate lookup straight in.
    if (!target) return;
    target->CardView()->SetDottedOutlineActive(true);
    target->CardView()->SetDottedOutlineColor(color);
}

void Recolour(const Ref<CardDriver>& target, Color color) {
    if (target) target->CardView()->SetDottedOutlineColor(color);
}

void OutlineCandidates(const std::function<bool(const Shared<Card>&)>& accepts) {
    for (const auto& cell : Cells()) {
        const auto occupant = cell->GetCardDriver();
        // Dead occupants are dropped before accepts is asked, so the predicates see living cards
        // alone.
        if (occupant && !occupant->IsDead() && accepts(occupant->Card())) Outline(occupant, kCandidate);
    }
}

void ClearOutlines() {
    for (const auto& cell : Cells()) {
        if (cell && !cell->IsEmpty()) cell->GetCardDriver()->CardView()->SetDottedOutlineActive(false);
    }
}

void ShowCellLines(const std::function<bool(const Ref<CardGrid>&)>& accepts) {
    for (const auto& cell : Cells()) {
        if (accepts(cell)) cell->ShowLine(true);
    }
}

void SetCellHovered(const Ref<CardGrid>& cell, bool hovered) {
    if (!cell) return;
    cell->ChangeLineColor(hovered ? kHoveredLine : Colors::kBlack);
    cell->SetLineAnimation(hovered ? "Enter" : "IDLE");
}

void ClearCellLines() {
    for (const auto& cell : Cells()) {
        if (!cell) continue;
        // A cell may still be hovered when the selection ends; black is the resting colour that
        // SetCellHovered also restores.
        cell->ChangeLineColor(Colors::kBlack);
        cell->ShowLine(false);
    }
}

} // namespace Game::Cards::Usage::TargetHighlight
