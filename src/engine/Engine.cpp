#include "engine/Engine.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

void Engine::Step(float realSeconds) {
    Time::Advance(realSeconds);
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
    Time::Reset();
}
