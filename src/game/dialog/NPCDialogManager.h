#pragma once
// Hands messages to the NPCs' dialog scripts, which it owns, and counts their reactions. The counts belong to the
// class: they outlive runs, and reach the user save with every run save.

#include "game/dialog/NPCDialogDefineBase.h"

class NPCDialogManager {
public:
    static void AutoLoad() { LoadDefineList(true); }
    static void LoadDefineList(bool forceReload = false);
    static void SaveDefineList();

    // Replaces the NPC's earlier script.
    void InitNPCDialogue(const std::string& npcId, Shared<NPCDialogDefineBase> script);
    // A message for which the NPC has no handler is not counted.
    void Trigger(const std::string& npcId, MessageType type, Shared<IEventMessage> message);
    // Counts at once. No routine when there is no handler.
    Routine TriggerCoroutine(const std::string& npcId, MessageType type, Shared<IEventMessage> message);

private:
    static int& CountOf(const std::string& npcId, MessageType type);

    static inline bool hasLoaded = false;
    static inline OrderedMap<std::string, OrderedMap<MessageType, int>> persistentTriggerCountDic;

    OrderedMap<std::string, Shared<NPCDialogDefineBase>> defines;
};
