#pragma once
// What a speaker says in one go. The dialog table owns the parsed ones and the speaker shares them.

#include <string>
#include <vector>

#include "engine/core/Enum.h"

NAMED_ENUM(EmotionType, normal, normal2, smile, laugh);

struct SpeakSentence {
    std::string content;
    EmotionType emotion = EmotionType::normal;
    // A name in the NPC's SpecialAudio; empty for its ordinary voice.
    std::string specialAudioIndex;
    bool mute = false;
};

struct OponentSpeakSequence {
    bool ShouldFocusCamera = false;
    std::vector<SpeakSentence> sequenceList;
};
