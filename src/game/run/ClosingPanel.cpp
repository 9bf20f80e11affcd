/*
 * Builds a full-screen farewell, hides it, and shows it when OnRunWon is triggered. Show is a
 * routine listener that ends when the button sets dismissed_, and this is what holds back whoever
 * awaits the event. Nothing sets dismissed_ back, so one panel serves one win.
 */
#include "game/run/ClosingPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/UiTweens.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/effects/widgets/Kit.h"
#include "game/run/RogueManager.h"

namespace {

constexpr float kFadeSeconds = 1.5f;

} // namespace

Ref<ClosingPanel> ClosingPanel::Build() {
    const auto canvas = Canvas::Create("ClosingPanel", CanvasOrder::kConfirm);
    const auto panel = canvas->Object()->Add<ClosingPanel>();
    const auto screen = Kit::Backdrop(canvas, Palette::kInk);
    screen->Object()->Add<ModalBlocker>();
    panel->screen_ = screen->Object()->Add<CanvasGroup>();

    Kit::Cover(screen, "Image/Screens/Closing");
    Kit::Caption(screen, "潮水退了", At({0, 150}, {500, 50}), FontSize::kTitle);
    Kit::Caption(screen, "最后一具浮尸沉回泥里，沼泽重新安静下来。\n你合上图鉴，吹灭了灯。天就要亮了。",
                 At({0, 95}, {560, 56}), FontSize::kHeading);
    Kit::Button(screen, "ClosingDone", "返回主菜单", At(Anchor::kBottom, {0, 40}, Kit::kButtonSize),
                {panel, [panel] { panel->dismissed_ = true; }});
    // Only the screen is hidden: the panel component sits on the canvas object, which stays active
    // to hear the event.
    screen->Object()->SetActive(false);
    return panel;
}

void ClosingPanel::Awake() { EventMgrCoroutine::AddListener<OnRunWon>({this, &ClosingPanel::Show}); }

Routine ClosingPanel::Show() {
    screen_->alpha = 0;
    screen_->Object()->SetActive(true);
    Kit::PlaySound("win");
    // Unscaled, so the fade does not depend on the game's time scale.
    TweenFade(screen_, 1, kFadeSeconds).SetUnscaled();
    co_await Until([this] { return dismissed_; });
}
