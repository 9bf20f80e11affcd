/*
 * Shows what covers a cell and explains it under the pointer. Build leaves the cover inactive, and
 * Init fills in picture and texts and makes it appear; the hover message is made from those stored
 * texts on each request.
 */
#include "game/battle/view/GridCoverView.h"

#include "engine/tween/TransformTweens.h"
#include "game/battle/view/TableSprites.h"

namespace {
constexpr float kGrowSeconds = 0.4f;
constexpr Vec3 kBesideTheCell{0.1f, 0, 0};
constexpr Color kHoverGlow{0.2f, 0.2f, 0.2f, 0.2f};
} // namespace

Ref<GridCoverView> GridCoverView::Build(const Ref<SceneObject>& cell, Vec2 size, int order) {
    const auto picture = LayFlat(cell, "Cover", "", size, order);
    const auto cover = picture->Object()->Add<GridCoverView>();
    cover->view_ = picture;
    cover->Object()->SetActive(false);
    return cover;
}

void GridCoverView::Init(std::string coverName, std::string coverDescription, Shared<Sprite> coverSprite) {
    coverName_ = std::move(coverName);
    coverDescroption_ = std::move(coverDescription);
    view_->sprite = std::move(coverSprite);
    Object()->SetActive(true);
    // Starts from nothing so the cover grows into place. A later Init replaces the old cover and
    // grows the new one from zero again.
    Object()->SetLocalScale(0);
    TweenScale(Object(), 1, kGrowSeconds).SetEase(Ease::InOutSine);
}

Game::UI::HoverUIMessage GridCoverView::GetMessage() {
    Game::UI::HoverUIMessage message(Object(), false);
    message.offset = kBesideTheCell;
    message.AddPanel(MakeShared<Game::UI::HoverPanelInfo>(coverName_, coverDescroption_));
    return message;
}

void GridCoverView::OnMouseEnter() { view_->material.emission = kHoverGlow; }
// Black emission adds no light, which returns the picture to its plain look.
void GridCoverView::OnMouseExit() { view_->material.emission = Colors::kBlack; }
