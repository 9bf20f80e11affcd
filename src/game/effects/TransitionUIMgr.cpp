/*
 * Covers the screen with ink, runs an action behind it and opens again. The cover is built once,
 * kept across scenes and registered with the scene manager. One flag admits a single transition at
 * a time: it is set when the sequence starts and cleared when it completes. The coroutine form
 * waits for that flag, then starts the same sequence with an action that merely reports that the
 * screen is covered.
 */
#include "game/effects/TransitionUIMgr.h"

#include "engine/render/RenderTweens.h"
#include "engine/ui/Canvas.h"
#include "game/effects/Shaders.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/GameSceneManager.h"

namespace {

constexpr const char* kSizeProperty = "_Size";
constexpr float kCoveringSize = 40;
constexpr float kCoverSeconds = 0.8f;

} // namespace

void TransitionUIMgr::Build() {
    if (Instance()) return;
    const auto canvas = Canvas::Create("Cover", CanvasOrder::kCover);
    canvas->Object()->KeepAcrossScenes();
    const auto cover = canvas->Object()->Add<TransitionUIMgr>();
    cover->blackScreenImage = Kit::Backdrop(canvas, Colors::kWhite);
    cover->blackScreenImage->material.shader = Shaders::kInkCover;
    cover->blackScreenImage->Object()->SetActive(false);
    GameSceneManager::SetCover(cover);
}

void TransitionUIMgr::FadeTransition(Action action, float durationMultiplier) {
    if (std::exchange(IsTransitioning, true)) return;
    blackScreenImage->Object()->SetActive(true);
    blackScreenImage->raycastTarget = true;
    Material& ink = blackScreenImage->material;
    // With a multiplier of 1 the ink spreads for 0.8 s, the action runs, the cover holds for 1 s
    // and then opens for 1 s. Pointer input is let through as soon as it starts to open.
    Tween::Sequence(this)
        .SetUnscaled()
        .Append(TweenFloat(ink, kSizeProperty, kCoveringSize, kCoverSeconds * durationMultiplier).SetEase(Ease::InSine))
        .AppendCallback(std::move(action))
        .AppendInterval(durationMultiplier)
        .AppendCallback([this] { blackScreenImage->raycastTarget = false; })
        .Append(TweenFloat(ink, kSizeProperty, 0, durationMultiplier))
        .OnComplete([this] {
            blackScreenImage->Object()->SetActive(false);
            IsTransitioning = false;
        });
}

Routine TransitionUIMgr::Cover(float durationMultiplier) {
    co_await Until([this] { return !IsTransitioning; });
    // Shared with the callback, which may run after this coroutine has been stopped and its locals
    // are gone.
    const auto covered = MakeShared<bool>(false);
    FadeTransition([covered] { *covered = true; }, durationMultiplier);
    co_await Until([covered] { return *covered; });
}
