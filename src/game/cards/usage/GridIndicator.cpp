/*
 * Builds a rectangle from four lines between four corner objects and fits it to its cell every
 * frame. Init creates the parts and registers the description with the cell's hover tip, Refresh
 * places them, and OnDestroy gives the tip's source back.
 */
#include "game/cards/usage/GridIndicator.h"

#include <fmt/core.h>

#include "engine/scene/SceneObject.h"
#include "game/battle/GridManager.h"
#include "game/cards/usage/GridIndicatorHoverTip.h"

namespace Game::Cards::Skill {
namespace {

constexpr float kHeightOffset = 0.01f;
constexpr float kInsetRatio = 0.08f;
constexpr float kWidth = 0.005f;
constexpr float kMinHalfSize = 0.01f;

// A tip that has lost its last source lingers until the end of the frame and must not be reused.
Ref<GridIndicatorHoverTip> TipOf(SceneObject& cell) {
    for (const auto& tip : cell.GetAllInChildren<GridIndicatorHoverTip>()) {
        if (tip->SourceCount() > 0) return tip;
    }
    return cell.Add<GridIndicatorHoverTip>();
}

} // namespace

// Call it once for each indicator: every call with a cell adds a source to the tip, and OnDestroy
// removes only one.
void GridIndicator::Init(Ref<CardGrid> grid, const std::string& description, Color color) {
    targetGrid_ = std::move(grid);
    if (targetGrid_) {
        hoverTip_ = TipOf(*targetGrid_->Object());
        hoverTip_->AddSource(description);
    }
    // All corners must exist before the sides are made, since side 0 already needs corner 1, and
    // side 3 closes the loop back to corner 0.
    for (int i = 0; i < kSides; ++i) corners_[i] = Object()->CreateChild(fmt::format("Corner_{}", i));
    for (int i = 0; i < kSides; ++i) {
        Indicator& side = indicators_[i].emplace(kWidth, Object());
        side.SetColor(color);
        side.SetArrowHead(false);
        side.FixSourcePoint(corners_[i]);
        side.FixTargetPoint(corners_[(i + 1) % kSides]);
    }
    Refresh();
}

void GridIndicator::Refresh() {
    const auto board = GridManager::Instance();
    // Comes before the return, so the lines are hidden when the cell or the board is gone.
    SetIndicatorsActive(targetGrid_ && board);
    if (!targetGrid_ || !board) return;

    const Vec3 centre = targetGrid_->Position() + kUp * kHeightOffset;
    // The inset follows the shorter side, so the margin is equal all round. A cell 1 wide and 2
    // long has an inset of 0.04, which gives half sizes of 0.46 and 0.96.
    const float inset = std::min(board->gridWidth, board->gridLength) / 2 * kInsetRatio;
    const Vec3 along = kForward * std::max(kMinHalfSize, board->gridLength / 2 - inset);
    const Vec3 across = kRight * std::max(kMinHalfSize, board->gridWidth / 2 - inset);
    // The offsets go round the rectangle in order; any other order would make the sides cross.
    const std::array<Vec3, kSides> offsets{along - across, along + across, across - along, -along - across};
    for (int i = 0; i < kSides; ++i) corners_[i]->SetPosition(centre + offsets[i]);
    for (auto& side : indicators_) {
        if (side) side->Update();
    }
}

void GridIndicator::SetIndicatorsActive(bool active) {
    for (auto& side : indicators_) {
        if (side) side->SetActive(active);
    }
}

void GridIndicator::OnDestroy() {
    for (auto& side : indicators_) side.reset();
    if (hoverTip_) hoverTip_->RemoveSource();
    hoverTip_ = nullptr;
}

} // namespace Game::Cards::Skill
