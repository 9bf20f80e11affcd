/*
 * Binds the pool's list of relics to JSON.
 */
#include "game/services/definitions/ItemPoolSO.h"

#include "engine/assets/JsonRecord.h"

void ItemPoolSO::Fields(JsonRecord& json) { json("itemPool", itemPool); }
