#pragma once
// Shows one room of the run at a time, and owns it. It makes the first room, switches between rooms with a turn of the
// table or behind the cover, and keeps the queue of rooms to visit next.

#include <optional>

#include "engine/core/Callback.h"
#include "game/run/SceneBase.h"
#include "game/services/BaseMonoManager.h"

struct SaveData;
class TurningTable;

class SceneSwitcher final : public BaseMonoManager<SceneSwitcher> {
public:
    // Runs on the new room right after it is made, before it begins to enter.
    using Preparation = Callback<void(Ref<SceneBase>)>;

    // Opens the saved room, or else StartSceneType.
    void Start() override;

    // A request made during a switch, or once the run is over, is dropped.
    void Switch(SceneType type, Preparation prepare = nullptr);
    // Runs the request at once when no switch is under way, and otherwise as soon as the running one has ended. The
    // wait is the switcher's own, so it outlives the room that asked.
    void WhenFree(Action request);
    // Leaves for the first queued room, or for the fallback when none is queued.
    void SwitchToNextChainedSceneOr(SceneType fallback);
    bool IsSwitching() const { return switching_; }

    SceneType CurrentSceneType() const { return currentSceneType_; }
    const Ref<SceneBase>& CurrentScene() const { return currentScene; }

    void SetPendingSceneChain(std::vector<SceneType> rooms) { pendingSceneChain = std::move(rooms); }
    void ClearPendingSceneChain() { pendingSceneChain.clear(); }
    bool HasPendingSceneChain() const { return !pendingSceneChain.empty(); }
    std::vector<SceneType> GetPendingSceneChainSnapshot() const { return pendingSceneChain; }

    // None leaves the table empty until the first switch.
    std::optional<SceneType> StartSceneType = SceneType::Start;
    float fadeTransitionMultiplier = 1;
    // Without it rooms switch with no turn.
    Ref<TurningTable> table;

private:
    void RestoreSavedScene(const SaveData& save);
    void CreateInitialScene(SceneType type, const Preparation& prepare);
    Ref<SceneBase> CreateRoom(SceneType type, const Preparation& prepare);
    void Replace(const Ref<SceneBase>& room);
    Routine RunSwitch(SceneType type, Preparation prepare);
    Routine RunWhenFree(Action request);
    Routine TurnTableTo(SceneType type, Preparation prepare);
    Routine FadeTo(SceneType type, Preparation prepare);

    Ref<SceneBase> currentScene;
    SceneType currentSceneType_{};
    bool switching_ = false;
    std::vector<SceneType> pendingSceneChain;
};
