/*
 * Small dialog texts go through the parser and are compared with what it should make of them,
 * first as a table flattened into one string, then as the tags of a single sentence. The last test
 * writes a small asset tree and looks for the expected complaints in the list that the validation
 * returns.
 */
#include <gtest/gtest.h>

#include "drive/validate/Validate.h"
#include "game/dialog/DialogDSLParser.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

// "key(first|second)(!focused)"
std::string Outline(std::string_view text) {
    std::string outline;
    for (const auto& [key, sequences] : DialogDSLParser::Parse(text)) {
        outline += key;
        for (const auto& sequence : sequences) {
            outline += sequence->ShouldFocusCamera ? "(!" : "(";
            for (const SpeakSentence& sentence : sequence->sequenceList) outline += sentence.content + "|";
            // Only one separator goes, so a last sentence without content still shows: "cut",
            // "[open" and "" give "(cut|[open|)".
            if (outline.ends_with('|')) outline.pop_back();
            outline += ")";
        }
    }
    return outline;
}

TEST(DialogLanguage, BuildsItsTableFromHeadersAndBraces) {
    // Sentences count at a depth of exactly two braces, and braces inside quotes count too: "a {
    // brace" goes to depth three, which drops "too deep" until the next "}". A header starts again
    // from depth zero, and a repeated key adds its sequences to the earlier ones. Keys come out
    // sorted, hence "A" before "a".
    const std::pair<const char*, const char*> cases[] = {
        {"stray\n@a\r\n{\r{\n one \n# note\n\"two \" tail // note\n}\n{\nthree\n}\n}", "a(one|two )(three)"},
        {"@a\n{\ntoo shallow\n}", "a"},
        {"@a {\n{\nstill too shallow", "a"},
        {"@a\n}\n{{\n}{}", "a()()"},
        {"@a\n{{\none\n\"a { brace\"\ntoo deep\n}\ntwo", "a(one|two)"},
        {"@a\n{{\n\"cut // here\"\n[open\n[smile]", "a(cut|[open|)"},
        {"@a\n{{\none\n@\n{{\nlost\n@A\n@a  x  FOCUSCAMERA=TRUE,\n{{\ntwo", "Aa(one)(!two)"},
        {"@a focusCamera = true\n{{\none\n@a focusCamera=1 focusCamera=false focusCamera=true\n{{\ntwo", "a(one)(two)"},
    };
    for (const auto& [text, outline] : cases) EXPECT_EQ(Outline(text), outline) << text;
}

// Case matters for an emotion but not for the other tags, and an unknown tag after a known emotion
// puts it back to normal. The clip's name runs to the outermost closing bracket, so "a(b)"
// survives whole.
TEST(DialogLanguage, ReadsTheTagsOfASentence) {
    struct Case {
        std::string tags;
        EmotionType emotion;
        std::string clip;
        bool mute;
    };
    const Case cases[] = {{"[ laugh ] [MUTE]", EmotionType::laugh, "", true},
                          {"[Smile]", EmotionType::normal, "", false},
                          {"[smile][wink]", EmotionType::normal, "", false},
                          {"[2][specialaudio( \"a(b)\" )]", EmotionType::smile, "a(b)", false},
                          {"[smile][SpecialAudio(a)][SpecialAudio)(]", EmotionType::smile, "a", false}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.tags);
        const auto table = DialogDSLParser::Parse("@a\n{{\n" + expected.tags + " \"text\"");
        const SpeakSentence& sentence = table.at("a").at(0)->sequenceList.at(0);
        EXPECT_EQ(sentence.content, "text");
        EXPECT_EQ(sentence.emotion, expected.emotion);
        EXPECT_EQ(sentence.specialAudioIndex, expected.clip);
        EXPECT_EQ(sentence.mute, expected.mute);
    }
}

using SpeakerRules = EngineTest;

// The speaker's script asks for the first key and the tutorial's register for the second. Neither the pirate nor the
// guide is defined.
TEST_F(SpeakerRules, CatchAKeyThatATextLacksAndASpeakerThatIsNotDefined) {
    TempAssets assets;
    assets.Add("NPCDefine/Zombie.json", R"({"NPCType": "Zombie", "DialogAsset": "Dialog/Zombie",
                                            "DialogueEventScript": "DialogueDefineZombie", "View": "Image/Zombie"})");
    assets.Add("Dialog/Zombie.txt", "@Appear0\n{{\n\"Hm.\"\n}}\n@Appear_random\n{{\n\"Hm?\"\n}}");
    assets.Add("BattleEnvironment/Field.json", "{}");
    assets.Add("BattleConfig/Lesson.json", R"({"OpoonentType": "Zombie", "EnvironmentSO": "Field",
                                               "AdditionalBattleSceneScriptList": ["TutorialEventRegister"]})");
    assets.Add("BattleConfig/Raid.json", R"({"OpoonentType": "PirateZombie", "EnvironmentSO": "Field"})");
    const auto problems = FindAssetProblems();
    // The made-up tree may have further problems, so only these four have to be among them.
    EXPECT_THAT(problems,
                testing::IsSupersetOf({"NPCDefine/Zombie.json: its text lacks the key OnGameWin",
                                       "NPCDefine/Zombie.json: its text lacks the key Tutorial_MergeTip",
                                       "NPCDefine: PirateZombie is not defined", "NPCDefine: Ozzo is not defined"}));
    // Both keys that the text does hold begin with "Appear", so neither may be reported.
    EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("the key Appear"))));
}

} // namespace
