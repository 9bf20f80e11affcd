/*
 * Keeps one cached record, which loads hand out as a shared pointer to const and each save
 * replaces with a new object, so a pointer taken earlier goes on showing the old values.
 */
#include "game/services/saves/UserSaveManager.h"

#include "game/services/saves/SaveUtils.h"

namespace {

Shared<const UserSaveData> cachedData;

Shared<const UserSaveData> ReadChecked() {
    auto save = SaveUtils::Load<UserSaveData>(UserSaveManager::SaveFileName);
    const auto fault = save ? FindUserSaveFault(*save, UserSaveManager::settingRule) : std::nullopt;
    if (!fault) return save;
    Log::Error("Load failed: {}: {}", SaveUtils::GetFilePath(UserSaveManager::SaveFileName), *fault);
    SaveUtils::SetAside(UserSaveManager::SaveFileName);
    return nullptr;
}

} // namespace

void UserSaveManager::ResetCache() { cachedData = nullptr; }

Shared<const UserSaveData> UserSaveManager::Load(bool forceReload) {
    // A forced reload also drops changes whose write failed, since they exist only in the cache.
    if (forceReload || !cachedData) cachedData = ReadChecked();
    if (!cachedData) cachedData = MakeShared<UserSaveData>();
    return cachedData;
}

bool UserSaveManager::Save(UserSaveData data) {
    cachedData = MakeShared<UserSaveData>(std::move(data));
    return SaveUtils::Save(SaveFileName, *cachedData);
}

bool UserSaveManager::Update(const std::function<void(UserSaveData&)>& updateAction) {
    // Edits go to a copy: if updateAction throws, Save is not reached and none of them enter the
    // cache or the file.
    UserSaveData data = *Load();
    if (updateAction) updateAction(data);
    return Save(std::move(data));
}
