/*
 * Starts the fade and the wait together, so the main scene is loaded 2 seconds after opening, one
 * second after the fade ends.
 */
#include "game/screens/desk/ZibCardWindow.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/run/SceneDataBridge.h"

namespace {

constexpr float kWindowFadeSeconds = 1;
constexpr float kLoadDelay = 2;

} // namespace

void ZibCardWindow::Open() {
    // Made transparent before the object is shown, so the background does not appear at full
    // strength first.
    backGround->color.a = 0;
    TweenFade(backGround, 1, kWindowFadeSeconds).SetEase(Ease::InCirc);
    Object()->SetActive(true);
    StartRoutine(LoadGame());
}

Routine ZibCardWindow::LoadGame() {
    co_await Seconds(kLoadDelay);
    Scene::Load(SceneNames::kMain);
}
