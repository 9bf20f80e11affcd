/*
 * Shows a long card list with cells for the visible rows only. SetCards refreshes at once, and
 * LateUpdate does so when scrolling or resizing has changed the window. Refresh first frees the
 * cells that left the view, then finds or makes one for each visible index. Cell::index ties the
 * pool to cards_, with -1 for a free cell.
 */
#include "game/card_ui/collection/VirtualCardGrid.h"

#include "engine/core/Lists.h"
#include "engine/ui/ScrollView.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/UICardDriver.h"

namespace {
constexpr GridMetrics kGrid{.cell = CardUIRenderer::kSize, .spacing = {10, 12}, .padding = {8, 10}};
}

int GridMetrics::Columns(float width) const {
    // The last column needs no spacing after it, so one spacing is added to the width. With cells
    // of 100, spacing 10 and no padding, a width of 320 gives 330 / 110 = 3. The minimum of 1 also
    // keeps later divisions by the column count valid.
    return std::max(FloorToInt((width - padding.Total().x + spacing.x) / (cell.x + spacing.x)), 1);
}

float GridMetrics::ContentHeight(int count, int columns) const {
    // Rounds up: 7 cards in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    return padding.Total().y + std::max(static_cast<float>(rows) * (cell.y + spacing.y) - spacing.y, 0.f);
}

std::pair<int, int> GridMetrics::VisibleRows(float top, float bottom) const {
    const float pitch = cell.y + spacing.y;
    // With cells 100 high, spacing 10 and no padding, depths 105 to 230 give rows 1 to 3, the 3
    // excluded: row 0 ended at 100. The end may lie past the last row, so Refresh limits it by the
    // card count.
    return {std::max(FloorToInt((top - padding.top - cell.y) / pitch) + 1, 0),
            CeilToInt((bottom - padding.top) / pitch)};
}

void VirtualCardGrid::SetCards(CardList cards) {
    cards_ = std::move(cards);
    // Every cell is freed, because the same index may now mean another card.
    for (Cell& cell : pool_) {
        cell.index = -1;
        cell.card->Object()->SetActive(false);
    }
    Refresh();
}

void VirtualCardGrid::SetHighlighted(CardList cards) {
    highlighted_ = std::move(cards);
    for (const Cell& cell : pool_) cell.card->SetSelectionHighlight(Contains(highlighted_, cell.card->card));
}

void VirtualCardGrid::Redraw() {
    for (const Cell& cell : pool_) {
        if (cell.index >= 0) cell.card->Rebind(cards_[cell.index]);
    }
    SetHighlighted(highlighted_);
}

void VirtualCardGrid::Clear() {
    // The pool is emptied first, so a later Refresh cannot pick up a destroyed cell.
    for (const Cell& cell : std::exchange(pool_, {})) {
        cell.card->Object()->SetActive(false);
        cell.card->Object()->Destroy();
    }
    cards_.clear();
    highlighted_.clear();
}

VirtualCardGrid::Cell& VirtualCardGrid::FreeCell() {
    const auto idle = std::ranges::find(pool_, -1, &Cell::index);
    if (idle != pool_.end()) return *idle;
    const auto card = CardFactory::InstantiateUICardShell(view_->Content());
    // The click action is handed over only when a cell is made, so onClick has to be set before
    // the first cards are shown.
    card->ConfigureNormalClick(onClick);
    // Adding may move the whole pool, so a returned reference holds only until the next call.
    return pool_.emplace_back(card);
}

Rect VirtualCardGrid::Window() const {
    return {0, view_->Offset(), RectOf(view_->Content())->Width(), RectOf(view_->Content()->Parent())->Height()};
}

void VirtualCardGrid::LateUpdate() {
    if (Window() != refreshedFor_) Refresh();
}

void VirtualCardGrid::Refresh() {
    const auto content = RectOf(view_->Content());
    const int columns = kGrid.Columns(content->Width());
    content->SetHeight(kGrid.ContentHeight(Count(cards_), columns));
    // Read after the height is set, so that LateUpdate compares with the window these rows were
    // chosen for.
    refreshedFor_ = Window();
    const auto [firstRow, endRow] = kGrid.VisibleRows(refreshedFor_.y, refreshedFor_.Max().y);
    const int first = firstRow * columns;
    const int end = std::min(endRow * columns, Count(cards_));

    // A cell keeps its card for as long as that is in view, so the one under the pointer never changes its face.
    for (Cell& cell : pool_) {
        if (cell.index >= first && cell.index < end) continue;
        cell.index = -1;
        cell.card->Object()->SetActive(false);
    }
    const Vec2 pitch = kGrid.cell + kGrid.spacing;
    // Centres the columns: 3 cells of 100 with spacing 10 in a width of 350 leave (350 - 330 + 10)
    // / 2 = 15 on the left.
    const float left = (content->Width() - static_cast<float>(columns) * pitch.x + kGrid.spacing.x) / 2;
    for (int index = first; index < end; ++index) {
        const auto shown = std::ranges::find(pool_, index, &Cell::index);
        Cell& cell = shown != pool_.end() ? *shown : FreeCell();
        const auto object = cell.card->Object();
        // Only a cell that was free is bound. One that kept its index is just placed again, since
        // the column count or width may have changed.
        if (std::exchange(cell.index, index) != index) {
            object->SetActive(true);
            cell.card->Rebind(cards_[index]);
            cell.card->SetSelectionHighlight(Contains(highlighted_, cards_[index]));
            object->name = "Cell" + std::to_string(index);
        }
        const Vec2 centre =
            Vec2(left, kGrid.padding.top) + Vec2(index % columns, index / columns) * pitch + kGrid.cell / 2.f;
        // Depth is measured downwards but the canvas counts upwards, hence the minus.
        RectOf(object)->Place({Anchor::kTopLeft, Anchor::kTopLeft, Anchor::kCenter, {centre.x, -centre.y}, kGrid.cell});
    }
}
