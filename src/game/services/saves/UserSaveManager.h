#pragma once
// Owns the user save in memory, and keeps its file in step.

#include <functional>

#include "engine/core/Tracked.h"
#include "game/services/saves/UserSaveCheck.h"
#include "game/services/saves/UserSaveData.h"

class UserSaveManager {
public:
    static constexpr const char* SaveFileName = "UserSave";

    static void ResetCache();
    // Never none: a missing or unreadable file gives a new record. A file that no play could have written is set aside.
    static Shared<const UserSaveData> Load(bool forceReload = false);
    // Both are false when the file could not be written; the change then holds until the game closes.
    static bool Save(UserSaveData data);
    static bool Update(const std::function<void(UserSaveData&)>& updateAction);

    // The settings window's rule, which start-up sets before the file is first read.
    static inline SettingRule settingRule;
};
