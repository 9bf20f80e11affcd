/*
 * Shows one card as a preview that follows a target, normally the tooltip window that made it.
 * Show swaps in the card's face and starts a delayed fade, and SetPos stores the target and places
 * the preview. Unlike the tooltip window, it is not kept for reuse: once it has no target, it
 * destroys itself.
 */
#include "game/card_ui/description/DescriptionWindowForCard.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/card_ui/description/TooltipAnchor.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/UICardDriver.h"

namespace {
constexpr float kCardAppearDelay = 0.2f;
constexpr float kCardAppearSeconds = 0.5f;
} // namespace

Ref<DescriptionWindowForCard> DescriptionWindowForCard::Build(const Ref<SceneObject>& parent) {
    const auto object = RectTransform::Create("CardPreview", parent, At(Vec2(0), kSize))->Object();
    const auto window = object->Add<DescriptionWindowForCard>();
    window->group_ = object->Add<CanvasGroup>();
    window->group_->blocksRaycasts = false;
    return window;
}

// One step after the tooltip window, whose position it depends on.
int DescriptionWindowForCard::ExecutionOrder() const { return Camera::kExecutionOrder + 2; }

void DescriptionWindowForCard::Show(const Shared<Card>& card) {
    // Returns before anything changes, so a card already shown stays.
    if (!card) return Log::Error("传入了无效card");
    Tween::KillAll(group_);
    group_->alpha = 0;
    Object()->SetActive(true);
    TweenFade(group_, 1, kCardAppearSeconds).SetDelay(kCardAppearDelay).SetUnscaled();
    Object()->DestroyChildren();
    RectOf(CardFactory::CreateUICardDriver(card, Object())->Object())->Place(Fill());
}

void DescriptionWindowForCard::SetPos(const Ref<SceneObject>& target, Vec3 offset) {
    target_ = target;
    offset_ = offset;
    UpdatePos();
}

void DescriptionWindowForCard::UpdatePos() {
    if (!target_) return Object()->Destroy();
    Object()->SetPosition(Vec3(TooltipAnchor(target_, offset_), 0));
}
