/*
 * Copies the asset's values into static switches at Init; later changes to a switch are not
 * written back to the asset.
 */
#include "game/services/settings/UserSetting.h"

#include "engine/assets/Definitions.h"

void UserSetting::Init() {
    SO = Definitions::Load<GameSettingSO>(GameSettingSO::kAssetName);
    if (!SO) return;
    // Written directly, so loading does not raise OnCameraFixedChange.
    isCameraFixed = SO->IsCameraFixed;
    ShouldUseSwitchAnimation = SO->ShouldUseSwitchAnimation;
}

void UserSetting::SetIsCameraFixed(bool fixed) {
    isCameraFixed = fixed;
    OnCameraFixedChange.Invoke(fixed);
}
