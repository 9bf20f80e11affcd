#include "game/run/relic_bar/ItemRenderer.h"

#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/HandManager.h"
#include "game/cards/CardDriver.h"
#include "game/cards/view/CardView.h"
#include "game/effects/widgets/CustomVerticalLayoutGroup.h"
#include "game/effects/widgets/Kit.h"

namespace {

// Between the top bar and the battle's sun counter.
constexpr Vec2 kCorner{6, -44};
constexpr int kIconsPerColumn = 10;
constexpr float kGap = 2;
constexpr float kPitch = ItemButton::kSide + kGap;
constexpr Vec2 kMoreSize{ItemButton::kSide + 2 * kGap, 14};
constexpr float kFoldSeconds = 0.15f;

constexpr float kCenterShowSeconds = 0.25f;
constexpr float kCenterPauseSeconds = 0.05f;
constexpr float kFlySeconds = 0.45f;
constexpr float kCenterStartScale = 0.2f;
// The icons are small, so the showing is well above their size.
constexpr float kCenterShowScale = 4;

// The upright box around a card of the hand, on the screen.
std::optional<Rect> CanvasBounds(const Ref<CardDriver>& card, const CanvasProjection& toCanvas) {
    constexpr float kHalfWidth = CardView::kWidth / 2;
    constexpr float kHalfLength = CardView::kLength / 2;
    const SceneObject& object = *card->Object();
    std::array<Vec3, 4> corners;
    auto corner = corners.begin();
    for (const float x : {-kHalfWidth, kHalfWidth}) {
        for (const float z : {-kHalfLength, kHalfLength})
            *corner++ = object.TransformPoint({x, CardView::kThickness, z});
    }
    return KeptInView::SeenBox(toCanvas, corners);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

std::vector<const KeptInView*>& KeptParts() {
    static std::vector<const KeptInView*> parts;
    return parts;
}

} // namespace

KeptInView::KeptInView() { KeptParts().push_back(this); }

KeptInView::~KeptInView() { std::erase(KeptParts(), this); }

const std::vector<const KeptInView*>& KeptInView::All() { return KeptParts(); }

std::optional<Rect> KeptInView::SeenBox(const CanvasProjection& toCanvas, std::span<const Vec3> worldPoints) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& point : worldPoints) {
        const auto seen = toCanvas.Seen(point);
        if (!seen) return std::nullopt;
        low = glm::min(low, *seen);
        high = glm::max(high, *seen);
    }
    if (worldPoints.empty()) return std::nullopt;
    return Rect::FromCorners(low, high);
}

Ref<ItemRenderer> ItemRenderer::Build() {
    const auto bar = Canvas::Create("RelicBar", CanvasOrder::kHud)->Object()->Add<ItemRenderer>();
    bar->flyRoot = Canvas::Create("RelicFlights", CanvasOrder::kEffects)->Object();
    bar->flyRoot->Add<CanvasGroup>()->blocksRaycasts = false;
    bar->more_ = Kit::Caption(bar->Object(), "", At(Anchor::kTopLeft, kCorner, kMoreSize), FontSize::kSmall);
    bar->more_->Object()->SetActive(false);
    return bar;
}

int ItemRenderer::ExecutionOrder() const { return Camera::kExecutionOrder + 1; }

void ItemRenderer::LateUpdate() {
    if (buttons_.empty()) return;
    const int all = Count(buttons_);
    const int clear = IconsClearOfWhatIsKeptInView();
    // Once open, the bar stays open while the pointer is anywhere over it.
    const bool peeking = clear < all && IsPointerOver(shownIcons_ > clear ? all : clear, clear);
    Fold(peeking ? all : clear);
}

// Those before the first that would lie over a card that the hand holds in rows, or over a part of the scene that is
// kept in view, and fewer while the count of the others would.
int ItemRenderer::IconsClearOfWhatIsKeptInView() const {
    std::vector<Rect> kept;
    if (const auto hand = HandManager::Instance(); hand && hand->IsVertical()) {
        const CanvasProjection toCanvas = Canvas::WorldProjection();
        const auto drivers = hand->Drivers();
        kept.reserve(drivers.size());
        for (const auto& driver : drivers) {
            if (const auto box = CanvasBounds(driver, toCanvas)) kept.push_back(*box);
        }
    }
    for (const KeptInView* part : KeptInView::All()) std::ranges::copy(part->CanvasBoxes(), std::back_inserter(kept));
    const auto isKept = [&kept](const Rect& place) {
        return std::ranges::any_of(kept, [&place](const Rect& box) { return Overlap(box, place); });
    };
    int clear = 0;
    while (clear < Count(buttons_) && !isKept(RectOf(buttons_[clear]->Object())->CanvasRect())) ++clear;
    if (clear == Count(buttons_)) return clear;
    while (clear > 0 && isKept(CountPlace(clear))) --clear;
    return clear;
}

// The count's place belongs to the bar while it is open too, where the count is hidden: else a pointer there would
// open the bar and, finding itself off the icons, close it again in the next frame, and so on.
bool ItemRenderer::IsPointerOver(int icons, int clear) const {
    const Rect area = Union(Area(icons), CountPlace(clear));
    const Vec2 pointer = Canvas::PointerPosition();
    return area.width > 0 &&
           Rect{area.x - kGap, area.y - kGap, area.width + 2 * kGap, area.height + 2 * kGap}.Contains(pointer);
}

Rect ItemRenderer::Area(int icons) const {
    Rect area;
    for (int index = 0; index < std::min(icons, Count(buttons_)); ++index) {
        area = Union(area, RectOf(buttons_[index]->Object())->CanvasRect());
    }
    return area;
}

void ItemRenderer::Fold(int shownIcons) {
    shownIcons_ = shownIcons;
    for (int index = 0; index < Count(buttons_); ++index) Show(buttons_[index], index < shownIcons);
    const int folded = Count(buttons_) - shownIcons;
    // The count moves only when the fold or the icons do.
    if (std::exchange(countedFolded_, folded) == folded && !countMoved_) return;
    countMoved_ = false;
    more_->Object()->SetActive(folded > 0);
    if (folded == 0) return;
    more_->SetText(fmt::format("+{}", folded));
    const Rect place = CountPlace(shownIcons);
    RectOf(more_->Object())->Place(At(Anchor::kBottomLeft, place.Min(), place.Size()));
}

// An icon still in flight stays unseen until it lands.
void ItemRenderer::Show(const Ref<ItemButton>& button, bool shown) const {
    const auto group = button->Object()->Get<CanvasGroup>();
    if (group->blocksRaycasts == shown) return;
    group->blocksRaycasts = shown;
    if (!Contains(flying_, button)) TweenFade(group, shown ? 1 : 0, kFoldSeconds);
}

Rect ItemRenderer::CountPlace(int shownIcons) const {
    if (buttons_.empty()) return {};
    // Under the last icon shown; in the first icon's place, which is then empty, when none is shown.
    const Rect icon = RectOf(buttons_[std::max(shownIcons - 1, 0)]->Object())->CanvasRect();
    const float top = shownIcons == 0 ? icon.Max().y : icon.y - kGap;
    return {icon.Center().x - kMoreSize.x / 2, top - kMoreSize.y, kMoreSize.x, kMoreSize.y};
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

// In its place, but not yet visible.
Ref<ItemButton> ItemRenderer::CreateButton(const Shared<PassiveItem>& item) {
    auto button = ItemButton::Build(Object(), item);
    const auto group = button->Object()->Add<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    buttons_.push_back(button);
    RefreshLayoutImmediate();
    return button;
}

void ItemRenderer::RefreshLayoutImmediate() {
    countMoved_ = true;
    for (int index = 0; index < Count(buttons_); ++index) {
        const int column = index / kIconsPerColumn;
        if (column == Count(columns_)) {
            const Vec2 place = kCorner + Vec2(static_cast<float>(column) * kPitch, 0);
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
    flying_.push_back(button);
    const auto copy = ItemButton::Build(flyRoot, button->Item())->Object();
    RectOf(copy)->Place(At(Vec2(0), Vec2(ItemButton::kSide)));
    copy->SetLocalScale(kCenterStartScale);
    const Vec3 target(RectOf(button->Object())->CanvasRect().Center(), 0);
    co_await Tween::Sequence(copy)
        .Append(TweenScale(copy, kCenterShowScale, kCenterShowSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kCenterPauseSeconds)
        .Append(TweenMove(copy, target, kFlySeconds).SetEase(Ease::OutCubic))
        .Join(TweenScale(copy, 1, kFlySeconds).SetEase(Ease::InOutQuad));
    std::erase(flying_, button);
    // Unless it has been folded away meanwhile.
    if (button)
        button->Object()->Get<CanvasGroup>()->alpha = button->Object()->Get<CanvasGroup>()->blocksRaycasts ? 1 : 0;
    Destroy(copy);
}
