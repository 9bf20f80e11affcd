/*
 * Passes a message to the script stored under the NPC's name and keeps a tally of its reactions by
 * message type. The script sees the tally as it stood before the present message. The tallies sit
 * in one static table, loaded at first need, and are written back with a number that grows when
 * they change; at start-up that number decides which of two stored copies is newer.
 */
#include "game/dialog/NPCDialogManager.h"

#include <limits>

#include "engine/core/Log.h"
#include "game/run/SaveManager.h"
#include "game/services/saves/UserSaveManager.h"

namespace {

// Names that are blank or do not resolve are dropped, and a negative count becomes 0. When two
// names resolve to one type, the later count stands.
OrderedMap<MessageType, int> ReadCounts(const NPCDialogNpcCountSaveData& npc) {
    OrderedMap<MessageType, int> counts;
    for (const auto& [name, count] : npc.eventCounts) {
        if (Trim(name).empty()) continue;
        if (const auto type = CountedMessages::Resolve(name)) {
            counts[*type] = std::max(0, count);
        } else {
            Log::Warning("[NPCDialogManager] Failed to resolve event type from save: {}", name);
        }
    }
    return counts;
}

// An edited save may hold any number.
void Increment(int& count) {
    if (count < std::numeric_limits<int>::max()) ++count;
}

} // namespace

void NPCDialogManager::AutoLoad() {
    LoadDefineList(true);
    // The run save is written just before the user save, and a kill between the two leaves it the newer.
    if (const auto carried = SaveManager::CarriedDialogCounts(); carried && carried->saveCount > saved.saveCount) {
        Take(*carried);
        // Take has already made the copy's number current, so with 5 carried against 4 the user
        // save gets 5, or 6 if reading the copy dropped or altered an entry.
        SaveDefineList();
    }
}

// A forced reload throws away counts made since the last save, as Take replaces the whole table.
void NPCDialogManager::LoadDefineList(bool forceReload) {
    if (hasLoaded && !forceReload) return;
    Take(UserSaveManager::Load(forceReload)->npcDialogTriggerCounts);
    hasLoaded = true;
}

void NPCDialogManager::Take(const NPCDialogTriggerCountSaveData& record) {
    persistentTriggerCountDic.clear();
    for (const auto& npc : record.entries) {
        if (!Trim(npc.npcId).empty()) persistentTriggerCountDic[npc.npcId] = ReadCounts(npc);
    }
    saved = record;
}

NPCDialogTriggerCountSaveData NPCDialogManager::ToSaveData() {
    LoadDefineList();
    NPCDialogTriggerCountSaveData record;
    for (const auto& [npcId, counts] : persistentTriggerCountDic) {
        if (counts.empty()) continue;
        auto& npc = record.entries.emplace_back();
        npc.npcId = npcId;
        for (const auto& [type, count] : counts)
            npc.eventCounts.push_back({CountedMessages::QualifiedName(type), count});
    }
    // Counted anew only on a change, so that saving the same counts twice writes the same text.
    record.saveCount = saved.saveCount;
    if (record.entries != saved.entries) Increment(record.saveCount);
    return record;
}

void NPCDialogManager::SaveDefineList() {
    const NPCDialogTriggerCountSaveData record = ToSaveData();
    UserSaveManager::Update([&](UserSaveData& save) { save.npcDialogTriggerCounts = record; });
    saved = record;
}

int& NPCDialogManager::CountOf(const std::string& npcId, MessageType type) {
    LoadDefineList();
    return persistentTriggerCountDic[npcId][type];
}

void NPCDialogManager::InitNPCDialogue(const std::string& npcId, Shared<NPCDialogDefineBase> script) {
    if (script) defines[npcId] = std::move(script);
}

void NPCDialogManager::Trigger(const std::string& npcId, MessageType type, Shared<IEventMessage> message) {
    // This copy keeps the script alive should its handler replace the NPC's entry.
    const auto script = defines.GetOr(npcId);
    if (!script || !script->HasTriggerHandler(type)) return;
    DialogEventContext context{npcId, type, std::move(message), CountOf(npcId, type)};
    script->Trigger(context);
    // Looked up again, so no reference into the table is held while the handler runs.
    if (context.shouldPlusTriggerCount) Increment(CountOf(npcId, type));
}

Routine NPCDialogManager::TriggerCoroutine(const std::string& npcId, MessageType type, Shared<IEventMessage> message) {
    const auto script = defines.GetOr(npcId);
    if (!script || !script->HasCoroutineTriggerHandler(type)) return nullptr;
    DialogEventContext context{npcId, type, std::move(message), CountOf(npcId, type)};
    // The context already holds the earlier count: the first routine sees 0 while the table says
    // 1.
    Increment(CountOf(npcId, type));
    return script->TriggerCoroutine(std::move(context));
}
