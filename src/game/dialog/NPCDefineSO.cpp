/*
 * Maps a speaker's definition to its JSON fields and makes the script that the definition names,
 * with a plain base script as the fallback.
 */
#include "game/dialog/NPCDefineSO.h"

#include "engine/assets/JsonRecord.h"
#include "engine/core/Log.h"
#include "framework/registry/BehaviourClass.h"
#include "game/dialog/NPCDialogDefineBase.h"

Shared<NPCDialogDefineBase> NPCDefineSO::GetDialogueDefine() const {
    if (const BehaviourClass* type = BehaviourClass::Find(DialogueEventScript)) {
        try {
            if (auto script = type->Create<NPCDialogDefineBase>()) return script;
            Log::Error("Failed to create dialogue define instance from type: {}", type->name);
        } catch (const std::exception& error) {
            Log::Error("Failed to instantiate dialogue define type {0}: {1}", type->name, error.what());
        }
    }
    // Reached by a name that finds no class, a null result or a caught exception. The base
    // registers no handlers, so the caller still gets a script to store, one that lets messages
    // pass.
    return MakeShared<NPCDialogDefineBase>();
}

void NPCDefineSO::Fields(JsonRecord& json) {
    json("NPCType", NPCType);
    json("AudioIndex", AudioIndex);
    json("PlayAudioOnTypewriter", PlayAudioOnTypewriter);
    json("SpecialAudio", SpecialAudio);
    json.Asset("DialogAsset", DialogAsset, AssetKind::Text);
    json("DialogueEventScript", DialogueEventScript);
    json.Asset("View", View, AssetKind::Picture);
    json.Asset("View_LowSan", View_LowSan, AssetKind::Picture);
}
