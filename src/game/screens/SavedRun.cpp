#include "game/screens/SavedRun.h"

#include "game/effects/PopTextPanel.h"
#include "game/run/SaveManager.h"
#include "game/run/SceneDataBridge.h"

bool SavedRun::HandOver() {
    const bool exists = SaveManager::Exists();
    const auto save = exists ? SaveManager::Load() : nullptr;
    if (!save) {
        if (const auto notices = PopTextPanel::Instance()) {
            notices->Show(exists ? "存档无法读取，原文件已保留在存档目录中" : "没有可以读取的存档");
        }
        return false;
    }
    SceneDataBridge::Reset();
    SceneDataBridge::saveData = save;
    return true;
}
