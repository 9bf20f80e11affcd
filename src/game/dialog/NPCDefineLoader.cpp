/*
 * Indexes the loaded speaker definitions by type, keeping the first of any duplicates and logging
 * the others.
 */
#include "game/dialog/NPCDefineLoader.h"

#include "engine/assets/Definitions.h"
#include "engine/core/Log.h"

void NPCDefineLoader::Init() {
    // Engaged before loading, so a load that finds nothing still leaves a table and GetData
    // doesn't load again.
    dic.emplace();
    for (const auto& npc : Definitions::LoadAll<NPCDefineSO>()) {
        if (dic->Contains(npc->NPCType)) {
            Log::Error("NPCDefineSO assets contains duplicate NPCType: {0}", npc->NPCType);
        } else {
            (*dic)[npc->NPCType] = npc;
        }
    }
    if (dic->empty()) Log::Error("cant find NPCDefineSO assets in {}", DataPath);
}

Shared<const NPCDefineSO> NPCDefineLoader::GetData(NPCType type) {
    if (!dic) Init();
    auto npc = dic ? dic->GetOr(type) : nullptr;
    if (!npc) Log::Error("cant find NPCDefineSo NPCType: {0}", type);
    return npc;
}
