#include "app/StartUp.h"

#include "engine/platform/ProcessEnd.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/debug/commands/BattleCmds.h"
#include "game/dialog/DialogDataBase.h"
#include "game/dialog/NPCDefineLoader.h"
#include "game/dialog/NPCDialogManager.h"
#include "game/effects/UIRtGrayscaleOverlay.h"
#include "game/run/GameBattleState.h"
#include "game/run/GameGloabalState.h"
#include "game/run/SaveManager.h"
#include "game/screens/desk/MonitorController.h"
#include "game/screens/settings/IntSettingBinding.h"
#include "game/services/GameSceneManager.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/input/MyInput.h"
#include "game/services/saves/SaveUtils.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/services/settings/GameGlobalConfigSet.h"
#include "game/services/settings/UserSetting.h"
#include "game/sketch/CustomCardArtDatabase.h"

namespace {

// Safe to repeat, since the driver launches the game many times in one process.
void Hook(Signal<>& signal, void (*step)()) {
    signal.Remove(step);
    signal.Add(step);
}

} // namespace

void StartUp::Earliest() {
    ProcessEnd::OutliveFileSizeLimit();
    UserSaveManager::ResetCache();
    UserSaveManager::settingRule = &IsSettable;
    EventMgr::Init();
    EventMgrCoroutine::Init();
    Hook(GameGlobalConfigSet::OnClearBattleState(), GameBattleState::ClearState);
    Hook(GameSceneManager::OnPrepareForSceneLoad(), GameGloabalState::ClearState);
    Hook(GameSceneManager::OnPrepareForSceneLoad(), DialogDataBase::Clear);
    // The run manager is not let go here: the old scene plays on under the cover and reads it every frame. It tests
    // as none once the old scene is gone, and that is before the next one wakes.
    Hook(GameSceneManager::OnSceneLoadPrepared(), UIRtGrayscaleOverlay::ResetState);
    Hook(SaveManager::OnRunSaved(), NPCDialogManager::SaveDefineList);
    SaveManager::dialogCounts = NPCDialogManager::ToSaveData;
}

void StartUp::BeforeFirstScene() {
    SaveUtils::RemoveDrafts();
    UserSetting::Init();
    GameGlobalConfigSet::Init();
    ConfigLoader::LoadResources();
    CustomCardArtDatabase::AutoLoad();
    GameGloabalState::ClearState();
    DialogDataBase::Clear();
    NPCDialogManager::AutoLoad();
}

void StartUp::AfterFirstScene() {
    MyInput::CLear();
    BattleCmds::RegisterEventConsoleHints();
    NPCDefineLoader::Init();
    MonitorController::ClearCurrent();
}
