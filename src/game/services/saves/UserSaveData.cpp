/*
 * Binds the members of the user save, from the whole record down to single counts and settings, to
 * their JSON keys. The keys are part of the file format, so renaming one cuts that field off from
 * saves already written.
 */
#include "game/services/saves/UserSaveData.h"

#include "engine/assets/JsonRecord.h"

void NPCDialogEventCountSaveData::Fields(JsonRecord& json) {
    json("eventTypeName", eventTypeName);
    json("triggerCount", triggerCount);
}

void NPCDialogNpcCountSaveData::Fields(JsonRecord& json) {
    json("npcId", npcId);
    json("eventCounts", eventCounts);
}

void NPCDialogTriggerCountSaveData::Fields(JsonRecord& json) {
    json("entries", entries);
    json("saveCount", saveCount);
}

void IntUserSettingEntry::Fields(JsonRecord& json) {
    json("key", key);
    json("value", value);
}

void UserSaveData::Fields(JsonRecord& json) {
    json("tutorialCompleted", tutorialCompleted);
    json("npcDialogTriggerCounts", npcDialogTriggerCounts);
    json("intSettings", intSettings);
}
