/*
 * Opens by activating the canvas object and then fading and scaling it in, and closes by
 * deactivating it at once, with no animation.
 */
#include "game/effects/widgets/ModalWindow.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/widgets/Kit.h"

namespace {
constexpr float kOpenSeconds = 0.18f;
constexpr float kOpenFromScale = 0.94f;
// Not quite 0, at which the window's own controls would not take the pointer yet.
constexpr float kOpenFromAlpha = 0.05f;
} // namespace

void ModalWindow::Open() {
    if (IsOpen()) return;
    // IsOpen is true from here on, so a second call during the fade does not restart it.
    Object()->SetActive(true);
    const Ref<CanvasGroup> group = Object()->Get<CanvasGroup>();
    group->alpha = kOpenFromAlpha;
    panel_->SetLocalScale(kOpenFromScale);
    // Unscaled, so that a window opens even while game time is stopped.
    TweenFade(group, 1, kOpenSeconds).SetUnscaled();
    TweenScale(panel_, 1, kOpenSeconds).SetEase(Ease::OutBack).SetUnscaled();
    Kit::PlaySound("ui_open");
}

void ModalWindow::Close() {
    if (!IsOpen()) return;
    Object()->SetActive(false);
    Kit::PlaySound("ui_close");
}
