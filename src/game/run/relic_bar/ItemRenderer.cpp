#include "game/run/relic_bar/ItemRenderer.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/widgets/CustomVerticalLayoutGroup.h"
#include "game/effects/widgets/Kit.h"

namespace {

// Between the top bar and the battle's sun counter.
constexpr Vec2 kCorner{6, -44};
constexpr int kIconsPerColumn = 10;
constexpr float kGap = 2;

constexpr float kCenterShowSeconds = 0.25f;
constexpr float kCenterPauseSeconds = 0.05f;
constexpr float kFlySeconds = 0.45f;
constexpr float kCenterStartScale = 0.2f;
// The icons are small, so the showing is well above their size.
constexpr float kCenterShowScale = 4;

constexpr float kAppearSeconds = 0.3f;
constexpr float kAppearFadeSeconds = 0.2f;
constexpr float kLongestAppearDelay = 0.1f;

} // namespace

Ref<ItemRenderer> ItemRenderer::Build() {
    const auto bar = Canvas::Create("RelicBar", CanvasOrder::kHud)->Object()->Add<ItemRenderer>();
    bar->flyRoot = Canvas::Create("RelicFlights", CanvasOrder::kEffects)->Object();
    bar->flyRoot->Add<CanvasGroup>()->blocksRaycasts = false;
    return bar;
}

Ref<ItemButton> ItemRenderer::Find(const Shared<PassiveItem>& item) const {
    const auto found = std::ranges::find_if(buttons_, [&](const auto& button) { return button->Item() == item; });
    return found == buttons_.end() ? nullptr : *found;
}

void ItemRenderer::AddItem(const Shared<PassiveItem>& item) {
    if (item && !Find(item)) StartRoutine(FlyIn(CreateButton(item)));
}

void ItemRenderer::RemoveItem(const Shared<PassiveItem>& item) {
    const auto button = Find(item);
    if (!button) return;
    RemoveFirst(buttons_, button);
    button->Object()->SetActive(false);
    button->Object()->Destroy();
    RefreshLayoutImmediate();
}

void ItemRenderer::Clear() {
    while (!buttons_.empty()) RemoveItem(buttons_.back()->Item());
}

void ItemRenderer::Render(const std::vector<Shared<PassiveItem>>& items) {
    Clear();
    for (const auto& item : items) {
        const auto icon = CreateButton(item)->Object();
        const float delay = Random().Range(0.f, kLongestAppearDelay);
        icon->SetLocalScale(0);
        TweenScale(icon, 1, kAppearSeconds).SetEase(Ease::OutBack).SetDelay(delay);
        TweenFade(icon->Get<CanvasGroup>(), 1, kAppearFadeSeconds).SetDelay(delay);
    }
}

// In its place, but not yet visible.
Ref<ItemButton> ItemRenderer::CreateButton(const Shared<PassiveItem>& item) {
    auto button = ItemButton::Build(Object(), item);
    button->Object()->Add<CanvasGroup>()->alpha = 0;
    buttons_.push_back(button);
    RefreshLayoutImmediate();
    return button;
}

void ItemRenderer::RefreshLayoutImmediate() {
    for (int index = 0; index < Count(buttons_); ++index) {
        const int column = index / kIconsPerColumn;
        if (column == Count(columns_)) {
            const Vec2 place = kCorner + Vec2(static_cast<float>(column) * (ItemButton::kSide + kGap), 0);
            const auto holder = Kit::Group(Object(), "Column", At(Anchor::kTopLeft, place, Vec2(ItemButton::kSide)));
            columns_.push_back(holder->Object()->Add<CustomVerticalLayoutGroup>());
            columns_.back()->space = kGap;
        }
        buttons_[index]->Object()->SetParent(columns_[column]->Object(), false);
        buttons_[index]->Object()->SetAsLastSibling();
    }
    for (const auto& column : columns_) column->ApplyLayoutToChildren();
}

Routine ItemRenderer::FlyIn(Ref<ItemButton> button) {
    const auto copy = ItemButton::Build(flyRoot, button->Item())->Object();
    RectOf(copy)->Place(At(Vec2(0), Vec2(ItemButton::kSide)));
    copy->SetLocalScale(kCenterStartScale);
    const Vec3 target(RectOf(button->Object())->CanvasRect().Center(), 0);
    co_await Tween::Sequence(copy)
        .Append(TweenScale(copy, kCenterShowScale, kCenterShowSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kCenterPauseSeconds)
        .Append(TweenMove(copy, target, kFlySeconds).SetEase(Ease::OutCubic))
        .Join(TweenScale(copy, 1, kFlySeconds).SetEase(Ease::InOutQuad));
    if (button) button->Object()->Get<CanvasGroup>()->alpha = 1;
    Destroy(copy);
}
