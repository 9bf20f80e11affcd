#include "game/services/saves/UserSaveManager.h"

#include "game/services/saves/SaveUtils.h"

namespace {

Shared<const UserSaveData> cachedData;

} // namespace

void UserSaveManager::ResetCache() { cachedData = nullptr; }

Shared<const UserSaveData> UserSaveManager::Load(bool forceReload) {
    if (forceReload || !cachedData) cachedData = SaveUtils::Load<UserSaveData>(SaveFileName);
    if (!cachedData) cachedData = MakeShared<UserSaveData>();
    return cachedData;
}

bool UserSaveManager::Save(UserSaveData data) {
    cachedData = MakeShared<UserSaveData>(std::move(data));
    return SaveUtils::Save(SaveFileName, *cachedData);
}

bool UserSaveManager::Update(const std::function<void(UserSaveData&)>& updateAction) {
    UserSaveData data = *Load();
    if (updateAction) updateAction(data);
    return Save(std::move(data));
}
