/*
 * Binds the use counts to the one key that holds them in JSON.
 */
#include "game/services/seeds/RunRandomSaveData.h"

#include "engine/assets/JsonRecord.h"

void RunRandomSaveData::Fields(JsonRecord& json) { json("counters", counters); }
