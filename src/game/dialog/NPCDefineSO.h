#pragma once
// The definition of one speaker: its figure, voice, lines and dialog script. NPCDefineLoader lists them.

#include "engine/assets/Definition.h"
#include "engine/core/OrderedMap.h"
#include "game/services/definitions/GameEnums.h"

class NPCDialogDefineBase;

struct NPCDefineSO : Definition {
    static constexpr const char* kFolder = "NPCDefine";

    // A new script; one that reacts to nothing when the definition names none.
    Shared<NPCDialogDefineBase> GetDialogueDefine() const;
    const std::string& ViewFor(bool lowSanity) const { return lowSanity && !View_LowSan.empty() ? View_LowSan : View; }
    void Fields(JsonRecord& json) override;

    ::NPCType NPCType{};
    // A sound set, whose takes are played in turn.
    std::string AudioIndex = "groan";
    // One take for each letter rather than for each sentence.
    bool PlayAudioOnTypewriter = false;
    // Clips that a sentence may ask for by name.
    OrderedMap<std::string, std::string> SpecialAudio;
    std::string DialogAsset;
    // The bare name of the script's class.
    std::string DialogueEventScript;
    // Pictures; the second is optional.
    std::string View;
    std::string View_LowSan;
};
