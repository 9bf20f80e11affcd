/*
 * Moves the run from room to room. Switch starts RunSwitch, which waits for the old room to finish
 * leaving, has CreateRoom make and prepare the new one, and ends in Replace, where the old room is
 * destroyed and the new one entered. The switching_ flag covers that whole stretch, and requests
 * made meanwhile are dropped by Switch or held by WhenFree. Start goes straight to
 * CreateInitialScene, with no old room to leave.
 */
#include "game/run/SceneSwitcher.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "game/effects/TransitionUIMgr.h"
#include "game/run/RogueManager.h"
#include "game/run/RoomInterfaces.h"
#include "game/run/SceneDataBridge.h"
#include "game/run/TurningTable.h"
#include "game/services/input/ScopedInputLock.h"
#include "game/services/settings/GameSettings.h"
#include "game/services/settings/UserSetting.h"

namespace {

const ObjectTemplate* TemplateOf(SceneType type) { return ObjectTemplate::Find(SceneBase::TemplateName(type)); }

} // namespace

void SceneSwitcher::Start() {
    if (SaveManager::Instance() && SceneDataBridge::saveData) {
        RestoreSavedScene(*SceneDataBridge::saveData);
    } else if (StartSceneType) {
        CreateInitialScene(*StartSceneType, nullptr);
    }
}

void SceneSwitcher::RestoreSavedScene(const SaveData& save) {
    SetPendingSceneChain(save.pendingSceneChain);
    SceneType type = save.currentSceneType;
    Preparation prepare;
    if (type == SceneType::Battle) {
        if (const auto battle = SaveManager::LoadBattleConfig(save)) {
            RogueManager::Instance()->SetLastBattleConfig(battle);
            prepare = [battle](Ref<SceneBase> room) { room.As<IBattleRoom>()->Init(battle); };
        } else {
            Log::Warning("[SceneSwitcher] 存档中的 BattleConfig 丢失，回退到 OverWorld。");
            type = SceneType::OverWorld;
        }
    } else if (type == SceneType::CardOption && save.cardOptionConfig) {
        // Capturing the save by reference is enough here, because CreateInitialScene runs the
        // preparation before it returns.
        prepare = [&](Ref<SceneBase> room) { room.As<ICardOptionRoom>()->Init(*save.cardOptionConfig); };
    } else if (type == SceneType::Chest) {
        prepare = [&](Ref<SceneBase> room) {
            // A saved count of 0 opens the chest with 1 item, and a count of 3 stays 3.
            room.As<IChestRoom>()->Init(std::max(1, save.chestItemCount), save.chestIsBossItem);
        };
    }
    // This also covers a battle that was not found: its queue is dropped along with it.
    if (type == SceneType::OverWorld) ClearPendingSceneChain();
    CreateInitialScene(type, prepare);
}

void SceneSwitcher::CreateInitialScene(SceneType type, const Preparation& prepare) {
    if (!TemplateOf(type)) return Log::Error("找不到对应场景: {}", type);
    const auto room = CreateRoom(type, prepare);
    // Not awaited, so OnEnter may run before OnBeginEnter has ended.
    StartRoutine(room->OnBeginEnter());
    Replace(room);
}

Ref<SceneBase> SceneSwitcher::CreateRoom(SceneType type, const Preparation& prepare) {
    auto room = TemplateOf(type)->Instantiate(Object())->Get<SceneBase>();
    // Set before the preparation runs, because a save made there or in OnBeginEnter takes the
    // room's type from here. currentScene still names the old room until Replace.
    currentSceneType_ = type;
    Guarded(prepare.Source(), [&] { prepare(room); });
    return room;
}

void SceneSwitcher::Replace(const Ref<SceneBase>& room) {
    // currentScene already names the new room while the old one runs OnExit. For the first room
    // there is nothing to leave.
    if (const auto old = std::exchange(currentScene, room)) {
        Guarded("leaving a room", [&] { old->OnExit(); });
        old->Object()->SetActive(false);
        old->Object()->Destroy();
    }
    room->OnEnter();
}

void SceneSwitcher::Switch(SceneType type, Preparation prepare) {
    // Tested before the old room begins to leave, since CreateRoom uses the template without a
    // check.
    if (!TemplateOf(type)) return Log::Error("找不到对应场景");
    const auto run = RogueManager::Instance();
    if (switching_ || (run && run->IsRunOver())) return;
    StartRoutine(RunSwitch(type, std::move(prepare)));
}

void SceneSwitcher::WhenFree(Action request) { StartRoutine(RunWhenFree(std::move(request))); }

// Requests that wait together are served in the order made, and one that begins a switch holds back the rest.
Routine SceneSwitcher::RunWhenFree(Action request) {
    co_await Until([this] { return !switching_; });
    request();
}

void SceneSwitcher::SwitchToNextChainedSceneOr(SceneType fallback) {
    // Asked first, so that a request which is dropped does not use up a queued room.
    if (switching_) return;
    if (pendingSceneChain.empty()) return Switch(fallback);
    const SceneType next = pendingSceneChain.front();
    // Removed before the switch, so that the save made in the preparation holds only the rest. A
    // queue of Chest, Store is saved as Chest with Store still to come.
    pendingSceneChain.erase(pendingSceneChain.begin());
    Switch(next, [next] {
        if (const auto run = RogueManager::Instance()) run->SaveCurrent(next);
    });
}

Routine SceneSwitcher::RunSwitch(SceneType type, Preparation prepare) {
    switching_ = true;
    // Clears the flag on every way out of the routine. If it stayed set, all later switches would
    // be dropped.
    const ScopeExit done([this] { switching_ = false; });
    if (!currentScene) co_return CreateInitialScene(type, prepare);

    const ScopedInputLock lock("SwitchScene");
    // To its end on either path, so that the old room's clean-up is over before the next room begins.
    co_await currentScene->OnBeginExit();
    // Anew, because a battle drops every handle as it is left.
    const ScopedInputLock stillLocked("SwitchScene");
    const bool animated = UserSetting::ShouldUseSwitchAnimation && GameSettings::ViewSwitchEnabled;
    co_await (animated ? TurnTableTo(type, prepare) : FadeTo(type, prepare));
}

Routine SceneSwitcher::TurnTableTo(SceneType type, Preparation prepare) {
    if (table) table->SetObserving(true);
    // Made while the old room still stands, because the turn needs the ground of both. If the
    // table or either ground is missing, the rooms are exchanged without a turn.
    const auto room = CreateRoom(type, prepare);
    co_await room->OnBeginEnter();
    if (table && currentScene->ground && room->ground) co_await table->Turn(currentScene->ground, room->ground);
    if (table) table->SetObserving(false);
    Replace(room);
}

Routine SceneSwitcher::FadeTo(SceneType type, Preparation prepare) {
    if (const auto cover = TransitionUIMgr::Instance()) co_await cover->Cover(fadeTransitionMultiplier);
    // Called once the cover is over the screen. Despite its name it also removes the old room,
    // through Replace.
    CreateInitialScene(type, prepare);
}
