#include "game/screens/SavedRun.h"

#include <fmt/format.h>

#include "game/effects/PopTextPanel.h"
#include "game/run/SaveManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/services/saves/SaveUtils.h"

namespace {

// Long enough to read where the file went.
constexpr float kRefusalHoldSeconds = 6;

// Where the player finds the file that could not be read: set aside, or still in its place when it could not be moved.
std::string RefusalNotice() {
    if (const auto kept = SaveUtils::KeptAside(SaveManager::kFileName)) {
        return fmt::format("存档无法读取，原文件已另存为 {}", *kept);
    }
    return fmt::format("存档无法读取，原文件仍在 {}", SaveUtils::GetFilePath(SaveManager::kFileName));
}

} // namespace

bool SavedRun::HandOver() {
    const bool exists = SaveManager::Exists();
    const auto save = exists ? SaveManager::Load() : nullptr;
    if (!save) {
        if (const auto notices = PopTextPanel::Instance()) {
            exists ? notices->Show(RefusalNotice(), kRefusalHoldSeconds) : notices->Show("没有可以读取的存档");
        }
        return false;
    }
    SceneDataBridge::Reset();
    SceneDataBridge::saveData = save;
    return true;
}
