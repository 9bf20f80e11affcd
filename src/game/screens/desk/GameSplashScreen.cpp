/*
 * Plays the pages as one routine that waits for each page's whole sequence before the next. A page
 * takes 2 + 1 + 2 seconds, so two pages end after 10.4 seconds with the opening pause.
 */
#include "game/screens/desk/GameSplashScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kOpeningPause = 0.4f;
constexpr float kFadeSeconds = 2;
constexpr float kHoldSeconds = 1;

} // namespace

Routine GameSplashScreen::Play() {
    co_await Seconds(kOpeningPause);
    // A copy, since the public list may change while the routine waits.
    for (const auto& page : std::vector(canvasGroups)) {
        co_await Tween::Sequence(this)
            .Append(TweenFade(page, 1, kFadeSeconds))
            .AppendInterval(kHoldSeconds)
            .Append(TweenFade(page, 0, kFadeSeconds));
    }
}
