/*
 * Binds the list of teachable skills to JSON.
 */
#include "game/services/definitions/UpgradeSkillSO.h"

#include "engine/assets/JsonRecord.h"

void UpgradeSkillSO::Fields(JsonRecord& json) { json("skills", skills); }
