/*
 * Shows a column of tooltip lines beside a target and keeps it there as the target moves. Show
 * fills the window, picks its width and makes the card previews; SetPos stores the target and
 * offset; UpdatePos, run then and on each LateUpdate, scales, places and clamps the window and
 * afterwards lines up the previews. Hide drops the target and the previews but keeps the window
 * for the next Show.
 */
#include "game/card_ui/description/DescriptionWindow.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/DescriptionElement.h"
#include "game/card_ui/description/DescriptionWindowForCard.h"
#include "game/card_ui/description/TooltipAnchor.h"
#include "game/effects/widgets/CanvasGroupTweenKillOnDisable.h"
#include "game/effects/widgets/Kit.h"

namespace {

constexpr float kAppearDelay = 0.4f;
constexpr float kAppearSeconds = 0.3f;
constexpr float kPerspectiveReferenceDistance = 5;
constexpr float kPerspectiveScaleMin = 0.4f;

// A window too tall for the screen tries the next width.
constexpr std::array kLineWidths{184.f, 260.f, 360.f, 520.f};
// Between the window and its target, and between the window and the previews.
constexpr float kGap = 8;

// Turns window pixels into canvas units: at a canvas scale of 2, 12 pixels are 6 units.
float Padding() { return DescriptionWindow::kScreenPadding / Canvas::Scale(); }

// The lower limit wins when the two cross.
float ClampLowFirst(float value, float low, float high) { return std::max(low, std::min(value, high)); }

// The centre of something this wide standing next to `box`: on the side asked for, unless only the other has room.
float Beside(Rect box, float width, bool onTheRight) {
    const float roomRight = Canvas::Size().x - Padding() - box.Max().x;
    const float roomLeft = box.x - Padding();
    // If neither side is wide enough, the roomier one is taken. With 90 units free on the right
    // and 790 on the left, a window 200 wide that asked for the right goes left.
    if ((onTheRight ? roomRight : roomLeft) < width) onTheRight = roomRight > roomLeft;
    return onTheRight ? box.Max().x + width / 2 : box.x - width / 2;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// An interface element's rectangle, or the bounds of a collider as they show; none for anything else.
std::optional<Rect> SeenRect(const Ref<SceneObject>& target) {
    if (const auto element = target->Get<RectTransform>()) return element->CanvasRect();
    const auto collider = target->Get<Collider>();
    if (!collider) return std::nullopt;
    // The limits start inside out, so the first corner replaces both.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // All eight corners are projected, since the view decides which of them lie outermost on the
    // screen.
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f}) {
                const Vec3 corner = collider->center + collider->size * Vec3(x, y, z);
                const Vec2 seen = Canvas::WorldToCanvas(target->TransformPoint(corner));
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
    }
    return Rect::FromCorners(low, high);
}

} // namespace

Ref<DescriptionWindow> DescriptionWindow::Build(const Ref<SceneObject>& parent) {
    const auto object = Kit::Panel(parent, "DescriptionWindow", Sized(0, 0), Kit::Skin::Dark)->Object();
    object->SetActive(false);
    const auto window = object->Add<DescriptionWindow>();
    window->rect_ = RectOf(object);
    window->group_ = object->Add<CanvasGroup>();
    // The window must not catch the pointer meant for what lies under it.
    window->group_->blocksRaycasts = false;
    object->Add<CanvasGroupTweenKillOnDisable>();
    return window;
}

// Placed after the camera in the order, so that world targets are projected with its latest view.
int DescriptionWindow::ExecutionOrder() const { return Camera::kExecutionOrder + 1; }

void DescriptionWindow::Show(const std::vector<DescriberMessage>& messages) {
    Appear();
    Object()->DestroyChildren();
    const auto lines = DescriptionElement::Build(Object(), messages);
    std::vector<Shared<Card>> cards;
    for (const DescriberMessage& message : messages) {
        if (message.IsCardMessage()) cards.push_back(message.CardData);
    }
    // Stacks the same lines again at each width, narrowest first, and stops when the height fits.
    // If none fits, the widest stays.
    for (const float width : kLineWidths) {
        rect_->SetSize(DescriptionElement::Stack(lines, width));
        if (rect_->Height() <= Canvas::Size().y - 2 * Padding()) break;
    }
    ShowCardPreviews(cards);
}

void DescriptionWindow::Appear() {
    // An older fade would go on driving the alpha beside the new one. Each Show thus starts the
    // wait afresh: clear for 0.4 seconds, opaque at 0.7.
    Tween::KillAll(group_);
    group_->alpha = 0;
    Object()->SetActive(true);
    TweenFade(group_, 1, kAppearSeconds).SetDelay(kAppearDelay).SetUnscaled();
}

void DescriptionWindow::ShowCardPreviews(const std::vector<Shared<Card>>& cards) {
    // Comes before the early return, so that old previews go even when no new ones can be made.
    ClearCardPreviews();
    const auto describer = Describer::Instance();
    if (!describer) return;
    for (const auto& card : cards) {
        const auto preview = describer->CreateDescriptionWindowForCrd();
        preview->Show(card);
        // A preview without a target destroys itself, so it gets this window at once;
        // PlacePreviews sets the real offset.
        preview->SetPos(Object(), Vec3(0));
        cardPreviewWindows_.push_back(preview);
    }
}

void DescriptionWindow::ClearCardPreviews() {
    for (const auto& preview : std::exchange(cardPreviewWindows_, {})) {
        if (preview) preview->Object()->Destroy();
    }
}

void DescriptionWindow::SetPos(const Ref<SceneObject>& target, Vec3 offset) {
    target_ = target;
    offset_ = offset;
    UpdatePos();
}

void DescriptionWindow::Hide() {
    // Without a target, HideFor no longer matches this window.
    target_ = nullptr;
    ClearCardPreviews();
    Object()->SetActive(false);
}

float DescriptionWindow::GetPerspectiveScale(Vec3 worldPosition) {
    const auto camera = Camera::Main();
    // No camera counts as distance 0, which gives full size. Otherwise 10 units away gives 0.5,
    // while 20 would give 0.25 and is held at 0.4.
    const float distance = camera ? glm::distance(camera->Object()->Position(), worldPosition) : 0;
    return distance > 0 ? std::clamp(kPerspectiveReferenceDistance / distance, kPerspectiveScaleMin, 1.f) : 1;
}

Vec2 DescriptionWindow::ClampPositionToScreen(Vec2 position) const {
    const Vec2 size = rect_->Size() * Vec2(Object()->WorldScale());
    // The limits are for the pivot, not the edges: with a centred pivot, a padding of 10 and a
    // width of 200, x starts at 110.
    const Vec2 low = Vec2(Padding()) + size * rect_->Pivot();
    const Vec2 high = Canvas::Size() - Padding() - size * (Vec2(1) - rect_->Pivot());
    return {ClampLowFirst(position.x, low.x, high.x), ClampLowFirst(position.y, low.y, high.y)};
}

void DescriptionWindow::UpdatePos() {
    if (!target_ || !target_->IsActiveInHierarchy()) return Hide();
    const auto element = target_->Get<RectTransform>();
    const float scale = element ? 1 : GetPerspectiveScale(target_->Position() + offset_);
    // Must precede the clamping below, which reads the window's world scale.
    Object()->SetLocalScale(scale);

    // The offset keeps a strip on both sides of the target clear; of an interface element, no more than it covers.
    Vec2 position = TooltipAnchor(target_, offset_);
    const float centre = TooltipAnchor(target_, {0, offset_.y, offset_.z}).x;
    // Half the width of the clear strip: an anchor at 560 over a centre of 500 keeps 440 to 560
    // free.
    const float reach = std::abs(position.x - centre);
    Rect clear{centre - reach, 0, 2 * reach, 0};
    if (element) clear = {element->CanvasRect().x - kGap, 0, element->CanvasRect().width + 2 * kGap, 0};
    if (offset_.x != 0) position.x = Beside(clear, rect_->Width() * scale, offset_.x > 0);
    position = ClampPositionToScreen(position);
    const auto areas = keptClear_ ? keptClear_() : std::vector<Rect>{};
    const auto seen = areas.empty() ? std::nullopt : SeenRect(target_);
    // A target whose centre lies in one of the areas keeps the ordinary place.
    if (seen && std::ranges::none_of(areas, [&](const Rect& area) { return area.Contains(seen->Center()); }))
        position = ClearOf(areas, *seen, position);
    // The previews are placed from the window's rectangle, so the window moves first.
    Object()->SetPosition(Vec3(position, 0));
    PlacePreviews(clear);
}

Vec2 DescriptionWindow::ClearOf(const std::vector<Rect>& areas, Rect target, Vec2 first) const {
    const Vec2 size = rect_->Size() * Vec2(Object()->WorldScale());
    const Vec2 pivot = rect_->Pivot();
    const auto placed = [&](Vec2 at) {
        const Vec2 on = ClampPositionToScreen(at);
        return std::pair{on, Rect::FromCorners(on - size * pivot, on + size * (Vec2(1) - pivot))};
    };
    const Vec2 places[] = {
        first,
        {target.x - kGap - size.x * (1 - pivot.x), first.y},
        {target.Max().x + kGap + size.x * pivot.x, first.y},
        {target.Center().x, target.Max().y + kGap + size.y * pivot.y},
        {target.Center().x, target.y - kGap - size.y * (1 - pivot.y)},
    };
    for (const Vec2& at : places) {
        const auto [on, window] = placed(at);
        // Pushed back onto the screen, a place may come over the target; its edge may go under, not its middle.
        const auto hides = [&](const Rect& area) { return Overlaps(window, area); };
        if (!window.Contains(target.Center()) && std::ranges::none_of(areas, hides)) return on;
    }
    // No place is free, so the ordinary one stands; the caller has already clamped it.
    return first;
}

// A column on the window's far side from the target, or else on the target's other side.
void DescriptionWindow::PlacePreviews(Rect described) {
    if (cardPreviewWindows_.empty()) return;
    const Rect window = rect_->CanvasRect();
    // Only the horizontal extent matters here, so the heights are 0.
    const Rect both = Rect::FromCorners({std::min(window.x - kGap, described.x), 0},
                                        {std::max(window.Max().x + kGap, described.Max().x), 0});
    const Vec2 card = DescriptionWindowForCard::kSize;
    const Vec2 low = card / 2.f + Padding();
    const Vec2 high = Canvas::Size() - low;
    const float x = ClampLowFirst(Beside(both, card.x, window.Center().x >= described.Center().x), low.x, high.x);

    const auto steps = static_cast<float>(Count(cardPreviewWindows_) - 1);
    // Previews overlap when the column is too tall: for cards 150 high with 300 units between the
    // limits, four cards step by 100 instead of 158. The lower bound of 1 avoids dividing by zero
    // for a single card.
    const float spacing = std::min(card.y + kGap, (high.y - low.y) / std::max(steps, 1.f));
    // This is the top card's centre. Three cards at a spacing of 100 start 100 above the window's
    // centre, and the low limit is raised by 200 to leave room for the last.
    float y = ClampLowFirst(window.Center().y + steps * spacing / 2, low.y + steps * spacing, high.y);
    for (const auto& preview : cardPreviewWindows_) {
        // The window is an interface element, so the offset is given as a fraction of the canvas.
        if (preview) preview->SetPos(Object(), Vec3((Vec2(x, y) - window.Center()) / Canvas::Size(), 0));
        y -= spacing;
    }
}
