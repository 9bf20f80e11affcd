#pragma once
// What outlives runs: the tutorial flag, the dialog counts and the settings. UserSaveManager owns the live record.

#include <string>
#include <vector>

class JsonRecord;

struct NPCDialogEventCountSaveData {
    void Fields(JsonRecord& json);

    std::string eventTypeName;
    int triggerCount = 0;
};

struct NPCDialogNpcCountSaveData {
    void Fields(JsonRecord& json);

    std::string npcId;
    std::vector<NPCDialogEventCountSaveData> eventCounts;
};

// How often each speaker has reacted to each message.
struct NPCDialogTriggerCountSaveData {
    void Fields(JsonRecord& json);

    std::vector<NPCDialogNpcCountSaveData> entries;
};

struct IntUserSettingEntry {
    void Fields(JsonRecord& json);

    std::string key;
    int value = 0;
};

struct UserSaveData {
    void Fields(JsonRecord& json);

    bool tutorialCompleted = false;
    NPCDialogTriggerCountSaveData npcDialogTriggerCounts;
    // A later entry of a key overrides an earlier one.
    std::vector<IntUserSettingEntry> intSettings;
};
