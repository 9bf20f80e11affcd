#pragma once
// The process-wide switches that start from the shipped settings asset.

#include "engine/core/Signal.h"
#include "game/services/definitions/GameSettingSO.h"

class UserSetting {
public:
    // Without the asset both switches stay off.
    static void Init();

    static bool IsCameraFixed() { return isCameraFixed; }
    // Raises OnCameraFixedChange even when nothing changed.
    static void SetIsCameraFixed(bool fixed);

    static inline Shared<GameSettingSO> SO;
    static inline bool ShouldUseSwitchAnimation = false;
    static inline Signal<bool> OnCameraFixedChange;

private:
    static inline bool isCameraFixed = false;
};
