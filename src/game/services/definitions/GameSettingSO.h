#pragma once
// The settings that ship with the game, which UserSetting reads at start-up.

#include "engine/assets/Definition.h"

struct GameSettingSO : Definition {
    static constexpr const char* kAssetName = "GameUserConfig";

    void Fields(JsonRecord& json) override;

    bool IsCameraFixed = false;
    bool ShouldUseSwitchAnimation = false;
};
