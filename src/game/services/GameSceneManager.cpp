#include "game/services/GameSceneManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "game/services/settings/GameGlobalConfigSet.h"
#include "game/services/sound/MusicManager.h"

namespace {

constexpr float kCoverDurationFactor = 1;

Ref<IScreenCover> screenCover;
RoutineHandle pendingLoad;

bool IsCoverFree() { return !screenCover || !screenCover->IsBusy(); }

// All of the reset but the music.
void ResetSceneState() {
    Time::SetScale(1);
    CmdSequenceManager::ClearState();
    GameGlobalConfigSet::ClearStaticValue();
    GameSceneManager::OnPrepareForSceneLoad().Invoke();
}

Routine Load(std::string sceneName, bool withTransition, bool stopMusic) {
    co_await Until(IsCoverFree);
    GameSceneManager::PrepareForSceneLoad(stopMusic);
    if (withTransition && screenCover) {
        const auto covered = MakeShared<bool>(false);
        screenCover->FadeTransition([covered] { *covered = true; }, kCoverDurationFactor);
        co_await Until([covered] { return *covered || IsCoverFree(); });
        // The old scene played on while the cover closed, and may have taken a lock or changed the speed. The music is
        // left alone: stopping it again would start its fade-out over.
        ResetSceneState();
        GameSceneManager::OnSceneLoadPrepared().Invoke();
    }
    Scene::Load(sceneName);
}

void RequestLoad(const std::string& sceneName, bool withTransition, bool stopMusic) {
    if (GameSceneManager::IsLoadPending()) return;
    if (!Contains(Scene::Names(), sceneName)) return Log::Error("There is no scene named '{}'.", sceneName);
    // It has no host, so nothing that the old scene does can stop it.
    RoutineScheduler::Start(Load(sceneName, withTransition, stopMusic),
                            [](RoutineHandle load) { pendingLoad = std::move(load); });
}

} // namespace

void GameSceneManager::LoadScene(const std::string& sceneName, bool withTransition) {
    RequestLoad(sceneName, withTransition, true);
}

void GameSceneManager::LoadScene(int buildIndex, bool withTransition) {
    const auto names = Scene::Names();
    if (buildIndex < 0 || buildIndex >= Count(names)) return Log::Error("There is no scene number {}.", buildIndex);
    LoadScene(names[buildIndex], withTransition);
}

void GameSceneManager::ReloadCurrentScene(bool withTransition) {
    RequestLoad(Scene::ActiveName(), withTransition, false);
}

bool GameSceneManager::IsLoadPending() { return pendingLoad.IsRunning() || Scene::IsLoadPending(); }

void GameSceneManager::PrepareForSceneLoad(bool stopMusic) {
    ResetSceneState();
    if (const auto music = MusicManager::Instance()) {
        // The music outlives the scene, but the low sanity that bent it does not.
        music->SetPitch(1, MusicManager::kDefaultDuration);
        if (stopMusic) {
            music->StopMusic();
            music->ClearClipTimeStamp();
        }
    }
    OnSceneLoadPrepared().Invoke();
}

Signal<>& GameSceneManager::OnPrepareForSceneLoad() {
    static Signal<> signal;
    return signal;
}

Signal<>& GameSceneManager::OnSceneLoadPrepared() {
    static Signal<> signal;
    return signal;
}

void GameSceneManager::SetCover(Ref<IScreenCover> cover) { screenCover = std::move(cover); }
