/*
 * Binds the starting values to JSON, with cards given as types and relics as shared definitions.
 */
#include "game/services/definitions/PlayerInitialDataSO.h"

#include "engine/assets/JsonRecord.h"

void PlayerInitialDataSO::Fields(JsonRecord& json) {
    json("health", health);
    json("maxHealth", maxHealth);
    json("money", money);
    json("initialCardGroups", initialCardGroups);
    json("initialItemGroups", initialItemGroups);
}
