/*
 * Binds the shipped settings to JSON members of the same names.
 */
#include "game/services/definitions/GameSettingSO.h"

#include "engine/assets/JsonRecord.h"

void GameSettingSO::Fields(JsonRecord& json) {
    json("IsCameraFixed", IsCameraFixed);
    json("ShouldUseSwitchAnimation", ShouldUseSwitchAnimation);
}
