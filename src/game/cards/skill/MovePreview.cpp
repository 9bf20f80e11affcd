/*
 * Draws the preview of a move as an outline on the destination and a line from the cell of
 * departure, both replaced together.
 */
#include "game/cards/skill/MovePreview.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/CardGrid.h"
#include "game/cards/skill/BOSSUTILS.h"
#include "game/cards/usage/GridIndicator.h"

namespace Game::Cards::Skill {

void MovePreview::Show(const Ref<CardGrid>& from, const Ref<CardGrid>& to) {
    // Comes before the check, so a call without a cell still removes the old preview.
    Clear();
    if (!from || !to) return;
    outline_ = BOSSUTILS::ShowGridDottedLine(to, description_, color_);
    line_.emplace(lineWidth_);
    line_->SetColor(color_);
    line_->FixSourcePoint(from->Object());
    line_->FixTargetPoint(to->Object());
    line_->Update();
}

void MovePreview::Clear() {
    // The outline's whole object goes, which lets GridIndicator give up its hover tip.
    if (outline_) Destroy(outline_->Object());
    outline_ = nullptr;
    line_.reset();
}

} // namespace Game::Cards::Skill
