/*
 * Shows short notices from a pool of elements. Showing one takes the element at the front, fills
 * in the text and starts a routine that raises, holds and fades it, then puts it at the back. An
 * empty pool grows by one, so several notices can be up at once and none waits for another.
 */
#include "game/effects/PopTextPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/widgets/Kit.h"

namespace {
constexpr int kInitialPoolSize = 4;
constexpr Vec2 kStartPos{0, 20};
constexpr Vec2 kEndPos{0, 100};
constexpr float kFadeInDuration = 0.12f;
constexpr float kMoveDuration = 0.8f;
constexpr float kFadeOutDuration = 0.25f;
constexpr float kMaxTextWidth = 480;
} // namespace

Ref<PopTextPanel> PopTextPanel::Build() {
    const auto panel = Canvas::Create("PopTextPanel", CanvasOrder::kNotice)->Object()->Add<PopTextPanel>();
    for (int i = 0; i < kInitialPoolSize; ++i) panel->elementPool_.push_back(panel->CreateElement());
    return panel;
}

Ref<SceneObject> PopTextPanel::CreateElement() const {
    const auto element = Kit::Panel(Object(), "PopText", Sized(0, 0), Kit::Skin::Dark)->Object();
    // Lets the pointer through to whatever lies under the notice.
    element->Add<CanvasGroup>()->blocksRaycasts = false;
    element->Add<HorizontalLayout>(LayoutOptions{.padding = {20, 10}, .fitWidth = true, .fitHeight = true});
    Kit::Label(element, "", Sized(0, 0), FontSize::kButton, Palette::kPaper)->FitSize(kMaxTextWidth);
    element->SetActive(false);
    return element;
}

void PopTextPanel::Show(const std::string& text, float holdSeconds) {
    if (Trim(text).empty()) return;
    if (elementPool_.empty()) elementPool_.push_back(CreateElement());
    const auto element = elementPool_.front();
    elementPool_.pop_front();
    element->SetAsLastSibling();
    element->SetActive(true);
    element->GetInChildren<Text>()->SetText(text);
    StartRoutine(Play(element, holdSeconds));
}

void PopTextPanel::Notify(const std::string& text) {
    if (const auto panel = Instance()) panel->Show(text);
}

Routine PopTextPanel::Play(Ref<SceneObject> element, float holdSeconds) {
    const auto group = element->Get<CanvasGroup>();
    group->alpha = 0;
    RectOf(element)->SetAnchoredPosition(kStartPos);
    // Runs beside the move and is over just before the routine is: with a hold of 0.25 s it takes
    // 0.12 + 0.65 + 0.25 = 1.02 s, against 0.8 + 0.25 = 1.05 s for the move and the hold.
    Tween::Sequence(group)
        .Append(TweenFade(group, 1, kFadeInDuration))
        .AppendInterval(holdSeconds + kMoveDuration / 2)
        .Append(TweenFade(group, 0, kFadeOutDuration))
        .SetUnscaled();
    co_await TweenAnchoredMove(RectOf(element), kEndPos, kMoveDuration).SetEase(Ease::OutCubic).SetUnscaled();
    co_await RealSeconds(holdSeconds);
    // Nothing may still be fading the group once the element is pooled, or it would disturb the
    // next notice.
    Tween::KillAll(group);
    element->SetActive(false);
    elementPool_.push_back(element);
}
