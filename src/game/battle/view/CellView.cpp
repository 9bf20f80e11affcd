/*
 * Stacks flat sprites on a cell and switches them on and off as the board asks. Build creates
 * every part once, with line and arrow hidden; afterwards Paint picks the ground, and the Show
 * methods change visibility. The line has an animator of its own for hovering, which works only
 * while the line is visible.
 */
#include "game/battle/view/CellView.h"

#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/GridManager.h"
#include "game/battle/view/GridCoverView.h"
#include "game/battle/view/TableSprites.h"
#include "game/effects/widgets/Theme.h"
#include "game/services/definitions/GridCoverSO.h"

namespace {

// Ground, cover and line lie in nearly one plane, so these orders decide what covers what; the
// line must stay on top.
constexpr int kGroundOrder = SortingOrders::kGround + 1;
constexpr int kCoverOrder = SortingOrders::kGround + 2;
constexpr int kLineOrder = SortingOrders::kGround + 3;

// Leaves a thin gap between neighbours: a cell 0.19 wide gets a ground 0.1862 wide.
constexpr float kGroundShare = 0.98f;
constexpr float kHoveredLineScale = 1.06f;
constexpr float kLineFadeSeconds = 0.1f;

// The arrow floats over the middle of a card that stands there, clear of its numbers.
constexpr Vec3 kArrowPlace{0, 0.02f, 0};
constexpr float kArrowSize = 0.085f;
constexpr float kRangeRimShare = 0.9f;
constexpr Color kRangeColor{1, 0.42f, 0.3f};

} // namespace

Ref<CellView> CellView::Build(const Ref<SceneObject>& cell, Vec2 size) {
    const auto view = cell->Add<CellView>();
    view->ground_ = LayFlat(cell, "Ground", "", size * kGroundShare, kGroundOrder);
    view->cover_ = GridCoverView::Build(cell, size * kGroundShare, kCoverOrder);

    view->line_ = LayFlat(cell, "Line", "Image/Ground/CellOutline", size, kLineOrder);
    view->line_->color = Palette::kSun;
    view->line_->material.lighting = 0;
    const auto line = view->line_->Object();
    view->lineAnimator_ = line->Add<Animator>();
    // The states scale the line's own object, so hovering enlarges the outline by 6% and leaves
    // the ground and cover as they are.
    view->lineAnimator_->AddState("Enter", [line] { return TweenScale(line, kHoveredLineScale, kLineFadeSeconds); });
    view->lineAnimator_->AddState("IDLE", [line] { return TweenScale(line, 1, kLineFadeSeconds); });
    line->SetActive(false);

    // Arrow and rim share this parent, so one switch shows both and one scale turns both.
    view->arrow_ = cell->CreateChild("Range");
    const auto arrow = LayFlat(view->arrow_, "Arrow", "Image/UI/ArrowUp", Vec2(kArrowSize), SortingOrders::kEffect);
    arrow->Object()->SetLocalPosition(kArrowPlace);
    arrow->material.lighting = 0;
    const auto rim = LayFlat(view->arrow_, "Rim", "Image/Ground/CellOutline", size * kRangeRimShare, kLineOrder);
    rim->color = kRangeColor;
    rim->material.lighting = 0;
    view->arrow_->SetActive(false);
    return view;
}

void CellView::Paint(GridType type, bool isWater) {
    // An enemy entry keeps its own ground even on water, so that it stays recognisable.
    const bool showsWater = isWater && type != GridType::EnemyEntry;
    ground_->sprite = Sprite::Load("Image/Ground/Cell_" + EnumName(showsWater ? GridType::water : type));
    // Without a leaf, plantable water could not be told from the rest.
    if (showsWater && type == GridType::lawn) ShowCover(*GridManager::GetCoverData(GridCoverType::Lotus));
}

void CellView::ShowCover(const GridCover& cover) {
    cover_->Init(cover.Name, cover.Description, Sprite::Load(cover.sprite));
}

void CellView::ShowLine(bool shown) {
    if (!shown) {
        // The animation stops before the scale is reset, or a running tween could write over it.
        // The next time the line is shown it starts at normal size.
        lineAnimator_->Stop();
        line_->Object()->SetLocalScale(1);
    }
    line_->Object()->SetActive(shown);
}

bool CellView::IsLineShown() const { return line_->Object()->IsActiveSelf(); }

void CellView::SetLineEmission(Color color) { line_->material.emission = color; }

void CellView::PlayLineAnimation(const std::string& name) {
    if (IsLineShown()) lineAnimator_->Play(name);
}

void CellView::ShowArrow(bool shown, int direction) {
    arrow_->SetActive(shown);
    // A direction of 1 leaves the arrow as built and -1 mirrors it along the board's length; 0
    // would flatten it.
    arrow_->SetLocalScale({1, 1, static_cast<float>(direction)});
}

bool CellView::IsArrowShown() const { return arrow_->IsActiveSelf(); }
