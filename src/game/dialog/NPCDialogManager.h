#pragma once
// Hands messages to the NPCs' dialog scripts, which it owns, and counts their reactions. The counts belong to the
// class: they outlive runs, and reach the user save with every run save, which carries a copy of them too.

#include "game/dialog/NPCDialogDefineBase.h"
#include "game/services/saves/UserSaveData.h"

class NPCDialogManager {
public:
    // At start-up: the counts of the user save, or the copy in the run save when that was written later.
    static void AutoLoad();
    static void LoadDefineList(bool forceReload = false);
    static void SaveDefineList();
    // The counts as the next save writes them.
    static NPCDialogTriggerCountSaveData ToSaveData();

    // Replaces the NPC's earlier script.
    void InitNPCDialogue(const std::string& npcId, Shared<NPCDialogDefineBase> script);
    // A message for which the NPC has no handler is not counted.
    void Trigger(const std::string& npcId, MessageType type, Shared<IEventMessage> message);
    // Counts at once. No routine when there is no handler.
    Routine TriggerCoroutine(const std::string& npcId, MessageType type, Shared<IEventMessage> message);

private:
    static int& CountOf(const std::string& npcId, MessageType type);
    static void Take(const NPCDialogTriggerCountSaveData& record);

    static inline bool hasLoaded = false;
    // The counts as last read or written.
    static inline NPCDialogTriggerCountSaveData saved;
    static inline OrderedMap<std::string, OrderedMap<MessageType, int>> persistentTriggerCountDic;

    OrderedMap<std::string, Shared<NPCDialogDefineBase>> defines;
};
