/*
 * Runs one frame of the game in a fixed order, and tears the running game down again.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"

void Engine::Step(float realSeconds) {
    Time::Advance(realSeconds);
    Input::BeginFrame();
    PointerEvents::Step();
    Scene::Update();
    RoutineScheduler::Step();
    Tween::StepAll();
    Scene::LateUpdate();
    Scene::EndFrame();
    Audio::Step();
    // Fitting and layout come last, so that sizes changed by scripts, routines or tweens during
    // this frame are settled before it is drawn.
    Canvas::FitAllToWindow();
    RectTransform::FlushLayouts();
}

void Engine::Reset() {
    Scene::Clear();
    RoutineScheduler::StopAll();
    Tween::Clear();
    Input::Reset();
    PointerEvents::Reset();
    Time::Reset();
    Screen::Reset();
    Application::Reset();
}
