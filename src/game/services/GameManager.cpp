/*
 * Delayed actions run as routines on the one manager that survives; its Awake also sets the time
 * scale.
 */
#include "game/services/GameManager.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

Routine RunAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    Guarded(action.Source(), action);
}

} // namespace

void GameManager::Delay(float delayTime, Action action) { StartRoutine(RunAfter(delayTime, std::move(action))); }

void GameManager::Awake() {
    // A later copy stops here, so its own TimeScale is never applied.
    if (instance) return Object()->Destroy();
    instance = this;
    Object()->KeepAcrossScenes();
    Time::SetScale(TimeScale);
}
