#include "engine/Engine.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

void Engine::Step(float realSeconds) {
    Time::Advance(realSeconds);
    Input::BeginFrame();
    Scene::Update();
    RoutineScheduler::Step();
    Tween::StepAll();
    Scene::LateUpdate();
    Scene::EndFrame();
}

void Engine::Reset() {
    Scene::Clear();
    RoutineScheduler::StopAll();
    Tween::Clear();
    Input::Reset();
    Time::Reset();
}
