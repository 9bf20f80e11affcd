#include "app/StartUp.h"

#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/input/MyInput.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/services/settings/GameGlobalConfigSet.h"
#include "game/services/settings/UserSetting.h"

void StartUp::Earliest() {
    UserSaveManager::ResetCache();
    EventMgr::Init();
    EventMgrCoroutine::Init();
}

void StartUp::BeforeFirstScene() {
    UserSetting::Init();
    GameGlobalConfigSet::Init();
    ConfigLoader::LoadResources();
}

void StartUp::AfterFirstScene() { MyInput::CLear(); }
