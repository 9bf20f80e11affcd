#pragma once
// What outlives runs: the tutorial flag, the dialog counts and the settings. UserSaveManager owns the live record.

#include <string>
#include <vector>

class JsonRecord;

struct NPCDialogEventCountSaveData {
    void Fields(JsonRecord& json);
    bool operator==(const NPCDialogEventCountSaveData&) const = default;

    std::string eventTypeName;
    int triggerCount = 0;
};

struct NPCDialogNpcCountSaveData {
    void Fields(JsonRecord& json);
    bool operator==(const NPCDialogNpcCountSaveData&) const = default;

    std::string npcId;
    std::vector<NPCDialogEventCountSaveData> eventCounts;
};

// How often each speaker has reacted to each message. The run save carries a copy, written in the same step as the run;
// of two copies, the one with the higher saveCount was written later.
struct NPCDialogTriggerCountSaveData {
    void Fields(JsonRecord& json);

    std::vector<NPCDialogNpcCountSaveData> entries;
    // How many times the counts had changed when this copy was saved: 0 in a file from before it was kept.
    int saveCount = 0;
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
