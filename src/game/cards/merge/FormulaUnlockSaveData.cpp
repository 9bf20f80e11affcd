/*
 * Ties the three card types to the key names used in saves.
 */
#include "game/cards/merge/FormulaUnlockSaveData.h"

#include "engine/assets/JsonRecord.h"

void FormulaUnlockSaveData::Fields(JsonRecord& json) {
    json("cardA", cardA);
    json("cardB", cardB);
    json("cardOutput", cardOutput);
}
