/*
 * Holds the current values in one map, from which the rows read, the save is written and the
 * effects are applied. Awake fills it with defaults and then with what the save allows, and Start
 * applies the result. Later changes go through SetIntValue or ResetToDefault, which update the map
 * before they apply and save.
 */
#include "game/screens/settings/GameSettingBinder.h"

#include "game/effects/PopTextPanel.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/services/settings/GameSettings.h"

void GameSettingBinder::Awake() {
    BaseMonoManager::Awake();
    // Defaults go in first, so a setting that the save lacks, or holds with a value out of range,
    // still has an entry.
    RebuildDefaultMap();
    LoadSettings();
}

void GameSettingBinder::SetIntValue(const std::string& keyID, int value) {
    if (keyID.empty()) return;
    // Stepping the battle speed from 40 to 45 stores 40. A key without a setting has no limits,
    // and its value is stored as given.
    if (const auto* setting = FindIntBinding(keyID)) value = std::clamp(value, setting->min, setting->max);
    intValueMap[keyID] = value;
    ApplyIntSetting(keyID, value);
    SaveSettings();
}

// Rebuilding clears the map, so values kept under keys without a setting are dropped, from the
// save as well.
void GameSettingBinder::ResetToDefault() {
    RebuildDefaultMap();
    ApplyAllSettings();
    SaveSettings();
}

// Null for an unknown key. The pointer leads into intSettings, which does not change after
// construction.
const IntSettingBinding* GameSettingBinder::FindIntBinding(const std::string& keyID) const {
    const auto found = std::ranges::find(intSettings, keyID, &IntSettingBinding::KeyID);
    return found == intSettings.end() ? nullptr : &*found;
}

int GameSettingBinder::GetDefaultSettingValue(const IntSettingBinding& setting, bool mobile) {
    if (setting.KeyID == GameSettings::kClickTypeKey) return mobile ? 0 : 1;
    return setting.DefaultValue;
}

void GameSettingBinder::RebuildDefaultMap() {
    intValueMap.clear();
    for (const auto& setting : intSettings) intValueMap[setting.KeyID] = GetDefaultSettingValue(setting);
}

void GameSettingBinder::LoadSettings() {
    const auto user = UserSaveManager::Load();
    for (const auto& [key, value] : user->intSettings) {
        // A value that the window could not have written, such as a battle speed of 0, is not to be trusted.
        const auto* setting = FindIntBinding(key);
        if (setting && setting->Allows(value)) intValueMap[key] = value;
    }
}

void GameSettingBinder::SaveSettings() const {
    const bool saved = UserSaveManager::Update([this](UserSaveData& user) {
        // The saved list is replaced whole, so entries that LoadSettings passed over disappear at
        // the first save.
        user.intSettings.clear();
        for (const auto& [key, value] : intValueMap) user.intSettings.push_back({key, value});
    });
    // The change still holds until the game closes.
    if (!saved) PopTextPanel::Notify("设置未能保存，下次启动时将恢复原样");
}

void GameSettingBinder::ApplyIntSetting(const std::string& keyID, int value) const {
    // The setting's own effect comes first, so listeners run when it is already in place.
    if (const auto* setting = FindIntBinding(keyID)) setting->OnValueApplied(value);
    GameSettings::OnChanged(keyID).Invoke(value);
}

void GameSettingBinder::ApplyAllSettings() const {
    for (const auto& setting : intSettings) ApplyIntSetting(setting.KeyID, GetIntValue(setting.KeyID));
}
