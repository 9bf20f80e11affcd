/*
 * Binds the three saved fields to their keys in the JSON record.
 */
#include "game/cards/SkillEntryData.h"

#include "engine/assets/JsonRecord.h"

void SkillEntryData::Fields(JsonRecord& json) {
    json("soName", soName);
    json("layer", layer);
    json("isMergeable", isMergeable);
}
