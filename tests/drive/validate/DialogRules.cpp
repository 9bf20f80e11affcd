// Every speaker that the game calls for is defined, with a figure and a low-sanity figure of its own, and its text has
// something to say for every key that is spoken.

#include "drive/validate/Validation.h"
#include "framework/registry/BehaviourClass.h"
#include "game/dialog/DialogDSLParser.h"
#include "game/dialog/NPCDefineSO.h"
#include "game/dialog/NPCDialogDefineBase.h"
#include "game/services/definitions/AudioClipSO.h"
#include "game/services/definitions/BattleConfig.h"

namespace {

using Keys = std::vector<std::string>;

// The lines of the intro, which no battle lists; SceneKeys asks them of Ozzo.
const Keys kIntroKeys{"SceneStart_OnEnter_first", "SceneStart_displayMap", "SceneStart_displayMap2",
                      "SceneStart_AfterSelectCard"};
// Goes by the names in AdditionalBattleSceneScriptList. A register that speaks a new key needs it
// added here, or its absence from the text goes unnoticed.
const OrderedMap<std::string, Keys> kRegisterKeys{
    {"TutorialEventRegister",
     {"OnTutorialAppear", "Tutorial_OnDisplayCardFirst", "Tutorial_MergeTip", "Tutorial_OnMergeSuccess",
      "Tutorial_OnPlayerUseSkillCard", "Tutorial_OnPlayerWin", "Tutorial_OnBattleStartFirst"}},
    {"EnterUnfinishBossFightEventRegister", {"OnEnterUnfinishBossBattle"}}};

// Who is called for, and the keys that scenes and registers have them speak.
std::map<NPCType, Keys> SceneKeys(Validation& validation) {
    std::map<NPCType, Keys> spoken{{NPCType::Ozzo, kIntroKeys}};
    for (const auto& battle : validation.All<BattleConfig>()) {
        if (battle->OpoonentType == NPCType::None) continue;
        // Creates the entry even when the battle lists no scripts, so that the opponent still
        // counts as called for and must be defined.
        Keys& keys = spoken[battle->OpoonentType];
        // A script that the table does not know adds nothing. A key added by several battles is
        // just checked more than once.
        for (const std::string& script : battle->AdditionalBattleSceneScriptList)
            std::ranges::copy(kRegisterKeys.GetOr(script), std::back_inserter(keys));
    }
    return spoken;
}

void CheckLines(Validation& validation, const NPCDefineSO& npc, const Keys& keys) {
    // A text that cannot be read is parsed as an empty one, so the check goes on.
    const DialogTable table = DialogDSLParser::Parse(AssetIndex::ReadText(npc.DialogAsset).value_or(""));
    for (const std::string& key : keys) validation.Require(npc, table.contains(key), "its text lacks the key {}", key);
    // Goes over the whole text, including keys that nobody asked for.
    for (const auto& [key, sequences] : table) {
        validation.Require(npc, !sequences.empty(), "the key {} has no sequence", key);
        for (const auto& sequence : sequences) {
            validation.Require(npc, !sequence->sequenceList.empty(), "the key {} has an empty sequence", key);
            for (const SpeakSentence& sentence : sequence->sequenceList) {
                const std::string& clip = sentence.specialAudioIndex;
                validation.Require(npc, clip.empty() || npc.SpecialAudio.Contains(clip), "SpecialAudio lacks {}", clip);
            }
        }
    }
}

void CheckSpeakers(Validation& validation) {
    const auto npcs = validation.All<NPCDefineSO>();
    validation.RequireUnique(npcs, "NPCType", [](const NPCDefineSO& npc) { return npc.NPCType; });
    validation.RequireOwnPictures(npcs, "speaker",
                                  [](const NPCDefineSO& npc) { return std::array{npc.View, npc.View_LowSan}; });
    auto sceneKeys = SceneKeys(validation);
    for (const auto& npc : npcs) {
        const BehaviourClass* script = BehaviourClass::Find(npc->DialogueEventScript);
        // An empty name is allowed. Otherwise the class must exist, tested first since Find may
        // give null, and be a dialog script, not just some registered class.
        validation.Require(*npc, npc->DialogueEventScript.empty() || (script && script->Is<NPCDialogDefineBase>()),
                           "DialogueEventScript: there is no script {}", npc->DialogueEventScript);
        validation.Require(*npc, !npc->View.empty(), "View: is missing");
        validation.Require(*npc, !npc->View_LowSan.empty(), "View_LowSan: is missing");
        validation.Require(*npc, Definitions::Locate(AudioClipSO::kFolder, npc->AudioIndex).has_value(),
                           "AudioIndex: there is no sound set {}", npc->AudioIndex);
        for (const auto& [name, clip] : npc->SpecialAudio)
            validation.Require(*npc, AssetIndex::Exists(clip, AssetKind::Sound), "there is no clip {}", clip);

        Keys keys = npc->GetDialogueDefine()->Keys();
        // The speaker's own keys and those of its scenes are checked together. Indexing adds an
        // empty list for one whom no scene calls for; the erase below removes it again.
        std::ranges::copy(sceneKeys[npc->NPCType], std::back_inserter(keys));
        // Struck off once seen, so that what is left after the loop are the speakers called for
        // but not defined. A second definition of the same type gets just its own keys.
        sceneKeys.erase(npc->NPCType);
        CheckLines(validation, *npc, keys);
    }
    for (const auto& [type, keys] : sceneKeys)
        validation.Report(NPCDefineSO::kFolder, fmt::format("{} is not defined", type));
}
REGISTER_RULES(CheckSpeakers);

} // namespace
