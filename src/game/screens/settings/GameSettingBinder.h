#pragma once
// Owns the values of the player's settings. It loads them from the user save, and applies and saves every change at
// once. Others read the results, and listen for changes, through GameSettings.

#include "engine/core/OrderedMap.h"
#include "engine/platform/Application.h"
#include "game/screens/settings/IntSettingBinding.h"
#include "game/services/BaseMonoManager.h"

class GameSettingBinder final : public BaseMonoManager<GameSettingBinder> {
public:
    explicit GameSettingBinder(std::vector<IntSettingBinding> settings) : intSettings(std::move(settings)) {}

    // A setting's value before the player has chosen one. The click mode is the platform's own, whatever is
    // configured: two steps on a phone or tablet, one on a desktop.
    static int GetDefaultSettingValue(const IntSettingBinding& setting, bool mobile = Application::IsMobile());

    const std::vector<IntSettingBinding>& Settings() const { return intSettings; }
    // 0 for an unknown key.
    int GetIntValue(const std::string& keyID) const { return intValueMap.GetOr(keyID); }
    // Keeps the value within the setting's limits. An empty key is ignored.
    void SetIntValue(const std::string& keyID, int value);
    void ResetToDefault();

    void Awake() override;
    void Start() override { ApplyAllSettings(); }

private:
    const IntSettingBinding* FindIntBinding(const std::string& keyID) const;
    void RebuildDefaultMap();
    void LoadSettings();
    void SaveSettings() const;
    void ApplyIntSetting(const std::string& keyID, int value) const;
    void ApplyAllSettings() const;

    std::vector<IntSettingBinding> intSettings;
    OrderedMap<std::string, int> intValueMap;
};
