/*
 * Writes small definition files into a temporary asset folder and checks what becomes of them
 * along two paths. The loaders fill static tables and throw, log or leave an entry out, while
 * FindAssetProblems() goes over the whole folder and returns its findings as text that names the
 * file. A folder this bare yields many findings beside the wanted ones, so the tests ask for a
 * subset of them or for the absence of a certain text. Files have to be added before the load or
 * validation that should see them, and the fixture puts the static tables back afterwards.
 */
#include <fstream>

#include "drive/validate/Validate.h"
#include "engine/render/Image.h"
#include "framework/registry/BehaviourClass.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/ConfigLoader.h"
#include "support/EngineTest.h"
#include "support/FileOpens.h"
#include "support/TempFolder.h"

namespace Game::Cards::Skill {
namespace {
// Gives definitions a ScriptObject that exists but makes no demands of its own on Attribute or
// Priority. It sits in the namespace of the real skill classes, which validation writes as
// Game.Cards.Skill.
struct CS_Listed : Tracked {};
REGISTER_CLASS(CS_Listed);
} // namespace
} // namespace Game::Cards::Skill

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::ThrowsMessage;

class DefinitionFiles : public EngineTest {
protected:
    // The body runs before the members are destroyed, so both saved tables are still whole here.
    // The pools are reset as well, since they may hold cards read from the temporary files.
    ~DefinitionFiles() override {
        ConfigLoader::SkillSODic = skills;
        ConfigLoader::CardConfigsDic = cards;
        CardPoolMgr::Reset();
    }
    // Joins the names in list order without a separator, so one comparison covers content, order
    // and repeats. It stays readable because the cards it is used on have one-letter names.
    static std::string Names(const std::vector<Shared<CardConfig>>& list) {
        std::string names;
        for (const auto& card : list) names += card->name;
        return names;
    }

    // Copied while the fixture is built, before a test body can load anything over the static
    // tables.
    decltype(ConfigLoader::SkillSODic) skills = ConfigLoader::SkillSODic;
    decltype(ConfigLoader::CardConfigsDic) cards = ConfigLoader::CardConfigsDic;
    // The game's own font, found before the assets below take the place of the shipped ones.
    const std::optional<std::string> shippedFont = AssetIndex::FindFile("Font/Main", AssetKind::Font);
    // Members are built in the order of their declaration, so this has to stay below shippedFont.
    // Above it, the font would be sought in the temporary folder and the font test would stop at
    // its first assertion.
    TempAssets assets;
};

TEST_F(DefinitionFiles, AMistakeNamesItsFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sunCost": 1.5})", "sunCost: expected a whole number"},
        {R"({"suncost": 1})", "suncost: unknown member"},
        {R"({"plantableGridTypList": ["lawn", "lava"]})", "plantableGridTypList[1]: 'lava' is no GridType"},
        {R"({"cardSkills": ["Nope"]})", "cardSkills[0]: there is no 'Nope' in SkillConfig"},
        {R"({"sunCost": 1, "StartHealth": 2, "sunCost": 3})", "sunCost: is written twice"},
        {"{\n\"sunCost\" 1}", "parse error at line 2"},
    };
    // Each turn overwrites the same Bad.json. The loader and the validation must word the mistake
    // alike, so one matcher serves both.
    for (const auto& [content, problem] : cases) {
        assets.Add("CardConfig/Bad.json", content);
        const auto named = HasSubstr(std::string("CardConfig/Bad.json: ") + problem);
        EXPECT_THAT(ConfigLoader::LoadCardConfig, ThrowsMessage<AssetError>(named));
        EXPECT_THAT(FindAssetProblems(), testing::Contains(named));
    }
}

// Each new game reads its files again and must see what they hold now, whatever they held before.
TEST_F(DefinitionFiles, AFileWrittenAgainIsReadAgain) {
    Definitions::KeepParses();
    // The third turn goes back to the first content, so a parse kept from the second would show as
    // a 2. All three texts have the same length, so the size of the file cannot reveal the change.
    for (const int cost : {1, 2, 1}) {
        assets.Add("CardConfig/Changing.json", fmt::format(R"({{"sunCost": {}}})", cost));
        Definitions::Clear();
        const auto config = Definitions::Load<CardConfig>("CardConfig/Changing");
        ASSERT_TRUE(config);
        EXPECT_EQ(config->sunCost, cost);
    }
}

// The game's start reads its tables' files on a thread of its own while the window opens: what that thread made must
// load as the files read in turn do, mistakes and all, and without reading a file twice unless it did not parse.
TEST_F(DefinitionFiles, WhatWasReadAheadLoadsAsTheFilesReadInTurnDo) {
    // The field parses tells a file with broken syntax from one that is sound JSON with a wrong
    // value; only the former may be opened a second time.
    const struct {
        const char* content;
        const char* problem;
        bool parses;
    } cases[] = {
        {R"({"CardType": "Thistle", "sunCost": 2, "cardSkills": ["Venom"]})", "", true},
        {R"({"sunCost": 1.5})", "CardConfig/Card.json: sunCost: expected a whole number", true},
        {R"({"cardSkills": ["Nope"]})", "CardConfig/Card.json: cardSkills[0]: there is no 'Nope' in SkillConfig", true},
        {"{\n\"sunCost\" 1}", "CardConfig/Card.json: parse error at line 2", false},
    };
    assets.Add("SkillConfig/Venom.json", R"({"ScriptObject": "CS_Listed"})");
    for (const auto& [content, problem, parses] : cases) {
        assets.Add("CardConfig/Card.json", content);
        const std::string file = *AssetIndex::FindFile("CardConfig/Card", AssetKind::Definition);
        std::vector<std::string> outcomes;
        // The plain round comes first, so outcomes[0] is the reference and outcomes[1] is what
        // reading ahead produced.
        for (const bool ahead : {false, true}) {
            Definitions::Clear();
            // Counts how often this one file is opened while the lambda runs, on the reading
            // thread as well as in the loaders. Clear() comes before it so that nothing from the
            // previous round can save an opening.
            const int opens = OpensOf(file, [&] {
                if (ahead) ConfigLoader::ReadAhead();
                try {
                    ConfigLoader::LoadSkillConfig();
                    ConfigLoader::LoadCardConfig();
                    const auto card = ConfigLoader::CardConfigsDic.GetOr(CardType::Thistle);
                    ASSERT_TRUE(card);
                    // Boils a loaded card down to text that can be compared with an error message;
                    // the first case gives "2 1 Venom".
                    outcomes.push_back(fmt::format("{} {} {}", card->sunCost, card->cardSkills.size(),
                                                   card->cardSkills.front()->name));
                } catch (const AssetError& error) {
                    outcomes.emplace_back(error.what());
                }
                // Done in both rounds and after a failure too, so nothing read ahead is left over
                // for the next round.
                Definitions::DropReadAhead();
            });
            // A file that does not parse is opened by the thread and then again by the loader,
            // which reports the error. In the other cases the loader has to use what the thread
            // parsed, which makes one opening.
            EXPECT_EQ(opens, ahead && !parses ? 2 : 1) << content << (ahead ? ", read ahead" : "");
        }
        EXPECT_EQ(outcomes[1], outcomes[0]) << content;
        // Agreement alone would also hold if both rounds failed in the same wrong way, so the
        // message itself is checked where one is expected.
        if (*problem) EXPECT_THAT(outcomes[1], HasSubstr(problem));
    }
}

TEST_F(DefinitionFiles, ASourceFolderIsRefusedWholeAndTheIndexKept) {
    assets.Add("CardConfig/Kept.json", "{}");
    TempFolder source;
    source.Write("CardConfig/Other.json", "{}");
    source.Write("Image/UI/Button.svg", "<svg/>");
    // The one .svg is enough to refuse the folder, although its card definition is fine. The
    // message has to name the folder, the file at fault and the place to point to instead.
    EXPECT_THAT([&] { AssetIndex::SetRoot(source.Path()); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr(source.Path()), HasSubstr("Image/UI/Button.svg"),
                                                HasSubstr("<build>/share/mirefold"))));
    // The old index must still answer and nothing of the refused folder may have got in, so a
    // failed SetRoot() cannot leave a mixture of the two.
    EXPECT_TRUE(AssetIndex::Exists("CardConfig/Kept", AssetKind::Definition));
    EXPECT_FALSE(AssetIndex::Exists("CardConfig/Other", AssetKind::Definition));
}

// Card types are unique across the whole CardConfig tree, and a subfolder does not set them apart.
// Skills are treated more mildly: a repeated skill name is logged and the first one stays.
TEST_F(DefinitionFiles, ARepeatedCardTypeIsFatalAndNamesBothFiles) {
    assets.Add("CardConfig/A.json", R"({"CardType": "Thistle"})");
    assets.Add("CardConfig/Deep/B.json", R"({"CardType": "Thistle"})");
    const auto both = AllOf(HasSubstr("Thistle"), HasSubstr("CardConfig/A.json"), HasSubstr("CardConfig/Deep/B.json"));
    EXPECT_THAT(ConfigLoader::LoadCardConfig, ThrowsMessage<AssetError>(both));
    EXPECT_THAT(FindAssetProblems(), testing::Contains(both));
}

TEST_F(DefinitionFiles, AMemberWrittenTwiceIsAMistakeAtAnyDepth) {
    assets.Add("SkillConfig/Step.json", R"({"Attribute": {"Step": 1, "Step": 2}})");
    // The repeat is in the second turn's first entry, so the path has to read
    // turnList[1].CardSetList[0].col. In Fine.json below, the two Step keys belong to different
    // objects and are no repeat.
    assets.Add("BattleConfig/Turns.json", R"({"turnList": [{}, {"CardSetList": [{"col": 1, "row": 2, "col": 3}]}]})");
    assets.Add("SkillConfig/Fine.json", R"({"Attribute": {"Step": 1}, "Icon": null, "Other": {"Step": 2}})");
    EXPECT_THAT(FindAssetProblems(),
                testing::IsSupersetOf({"SkillConfig/Step.json: Attribute.Step: is written twice",
                                       "BattleConfig/Turns.json: turnList[1].CardSetList[0].col: is written twice",
                                       "SkillConfig/Fine.json: Other: unknown member"}));
}

TEST_F(DefinitionFiles, TwoFilesOfOneBareNameInAFolderThatIsSearchedByNameAreReported) {
    // The file that comes later in path order is reported against the earlier one, so Parts is
    // blamed and Other is named. The two Classic files are no clash, because each Player subfolder
    // is searched on its own.
    assets.Add("RoguePool/Parts/Extras.json", "{}");
    assets.Add("RoguePool/Other/Extras.json", "{}");
    assets.Add("Player/CardFamily/Classic.json", "{}");
    assets.Add("Player/InitialData/Classic.json", "{}");
    const auto problems = FindAssetProblems();
    EXPECT_THAT(problems,
                Contains("RoguePool/Parts/Extras.json: the name Extras is also that of RoguePool/Other/Extras.json"));
    EXPECT_THAT(problems, Not(Contains(HasSubstr("the name Classic"))));
}

TEST_F(DefinitionFiles, ACardThatDoesNotLoadIsReportedWithWhatItBreaksAndNoMore) {
    assets.Add("CardConfig/Agave.json", R"({"CardType": "Agave", "cardSkills": ["Nope"]})");
    assets.Add("CardConfig/Thistle.json", R"({"CardType": "Thistle"})");
    // Agave stands at index 1 here and does not load. The pool's finding carries the cause in
    // brackets, so a reader of that line alone learns what to mend.
    assets.Add("RoguePool/CardPool/Store.json", R"({"cards": ["Thistle", "Agave"]})");
    const auto problems = FindAssetProblems();
    EXPECT_THAT(problems, IsSupersetOf({"CardConfig/Agave.json: cardSkills[0]: there is no 'Nope' in SkillConfig",
                                        "RoguePool/CardPool/Store.json: cards[1]: 'Agave' does not load "
                                        "(CardConfig/Agave.json: cardSkills[0]: there is no 'Nope' in SkillConfig)"}));
    // Complaints that merely follow from the broken card would bury the real one, so they must be
    // held back when a card fails to load.
    EXPECT_THAT(problems, Not(Contains(AnyOf(HasSubstr("no pool serves"), HasSubstr("cannot be met in play")))));
}

TEST_F(DefinitionFiles, ValidationFindsBrokenAuthoringRules) {
    // Breaks two rules at once: its picture does not exist, and no pool or battle here offers the
    // card.
    assets.Add("CardConfig/Lost.json", R"({"CardType": "Thistle", "CardArt": "Image/None"})");
    assets.Add("CardConfig/Walker.json", R"({"CardType": "NormalZombie"})");
    assets.Add("CardConfig/Slash.json", R"({"CardType": "SunSlash", "CardClass": "Skill"})");
    assets.Add("CardConfig/Pod.json", R"({"CardType": "Podslinger"})");
    assets.Add("BattleEnvironment/Field.json",
               R"({"PlantableRowList": [5], "specialGridList": [{"row": 0, "col": 9}]})");
    // Holds several mistakes in one battle. Two enemies share the square (4, 0), and the first
    // turn sends two down lane 1; one wording, "off the field or taken", covers both kinds of bad
    // place. SunSlash is a skill and Podslinger no enemy, so neither may be placed as one.
    assets.Add("BattleConfig/Twice.json", R"({
        "EnvironmentSO": "Field", "OverrideMusic": true, "AdditionalBattleSceneScriptList": ["", "NoSuchDesign"],
        "initialCardConfig": [{"row": 4, "col": 0, "cardType": "NormalZombie"},
                              {"row": 4, "col": 0, "cardType": "NormalZombie"},
                              {"row": 2, "col": 7, "cardType": "SunSlash"}],
        "turnList": [{"CardSetList": [{"col": 1, "type": "NormalZombie"}, {"col": 1, "type": "Podslinger"}]}]})");
    // Clashes with the file above by its bare name, since battles are referred to without their
    // folder, as the map below does.
    assets.Add("BattleConfig/Deep/Twice.json", R"({"EnvironmentSO": "Field"})");
    // Twice.json sets no battleType and therefore counts as Normal, which does not belong in a
    // boss pool. The weak pool is left out altogether, which is reported as empty.
    assets.Add("MapConfig/Map.json", R"({"BossEnemyPool": ["Twice"]})");
    assets.Add("MergeConfig/A.json", R"({"cardA": "SunSlash", "cardB": "NormalZombie", "cardOutput": "SunSlash"})");
    // Swaps the two inputs of A.json. A pair counts without regard to order, so it is a repeat
    // even though the output differs.
    assets.Add("MergeConfig/B.json", R"({"cardA": "NormalZombie", "cardB": "SunSlash", "cardOutput": "Podslinger"})");
    // The folder name has an s too many, so no loader looks there. Without this finding the file
    // would be passed over in silence.
    assets.Add("CardConfigs/Stray.json", "{}");
    assets.Add("AudioAssets/Hush.json", R"({"audios": ["Sound/Hush"], "pitch": 0})");
    assets.Add("SkillConfig/Venom.json", "{}");
    assets.Add("ItemConfig/Odd.json",
               R"({"item": {"type": "Socks", "Name": "袜", "Description": "{Venom*}{CardType.Lost}{Nope}{Venom"}})");
    const auto problems = FindAssetProblems();
    EXPECT_THAT(problems,
                testing::IsSupersetOf({
                    "CardConfig/Lost.json: CardArt: there is no asset 'Image/None'",
                    "CardConfig/Lost.json: cannot be met in play",
                    "BattleEnvironment/Field.json: row 5 is off the field",
                    "BattleEnvironment/Field.json: specialGridList: (0, 9) is off the field",
                    "BattleConfig/Twice.json: OverrideMusic and OverrideMusicClip go together",
                    "BattleConfig/Twice.json: AdditionalBattleSceneScriptList: nothing is registered as 'NoSuchDesign'",
                    "BattleConfig/Twice.json: initialCardConfig: (4, 0) is off the field or taken",
                    "BattleConfig/Twice.json: initialCardConfig: (2, 7) is off the field or taken",
                    "BattleConfig/Twice.json: initialCardConfig: SunSlash is no enemy creature",
                    "BattleConfig/Twice.json: turnList[0]: lane 1 is off the field or taken",
                    "BattleConfig/Twice.json: turnList[0]: Podslinger is no enemy creature",
                    "BattleConfig/Twice.json: the name Twice is also that of BattleConfig/Deep/Twice.json",
                    "MapConfig/Map.json: WeakEnemyPool: is empty",
                    "MapConfig/Map.json: BossEnemyPool: the battleType of Twice is Normal",
                    "MergeConfig/B.json: the pair NormalZombie + SunSlash is also that of MergeConfig/A.json",
                    "CardConfigs/Stray.json: nothing reads this file",
                    "AudioAssets/Hush.json: pitch: must be at least 0.01",
                    "ItemConfig/Odd.json: the description would show {Nope}",
                    "ItemConfig/Odd.json: the description would show {Venom}",
                }));
    // Both rules also meet a legal value in Twice.json right beside the bad one, so a check that
    // rejected everything would fail here.
    for (const char* allowed :
         {"NormalZombie is no enemy creature", "AdditionalBattleSceneScriptList: nothing is registered as ''"}) {
        EXPECT_THAT(problems, testing::Not(testing::Contains(HasSubstr(allowed))));
    }
}

TEST_F(DefinitionFiles, ValidationFindsEveryCharacterThatTheFontLacks) {
    ASSERT_TRUE(shippedFont);
    std::ifstream file(*shippedFont, std::ios::binary);
    // The real font is copied in so that its actual coverage is tested. Without it validation
    // would only say that the font is missing.
    assets.Add("Font/Main.ttf", std::string(std::istreambuf_iterator<char>(file), {}));
    const std::string face = "\xF0\x9F\x98\x80";
    // The raw literal is split around face because escapes are not interpreted inside one; the
    // bytes have to be joined on from an ordinary string.
    assets.Add("CardConfig/Odd.json", R"({"CardType": "Thistle", "CardName": "刺蓟)" + face + R"("})");
    // The text is in a Lua comment and is still scanned, so script comments are held to the font
    // as well.
    assets.Add("Lua/Odd.lua", "-- 理智" + face + "\n");
    const auto problems = FindAssetProblems();
    const auto lacks = [&](const char* file) {
        return Contains(AllOf(HasSubstr(file), HasSubstr("the font has no '" + face + "'")));
    };
    EXPECT_THAT(problems, AllOf(lacks("CardConfig/Odd.json"), lacks("Lua/Odd")));
    // Characters that the font does have must not be reported. This shows that the text is taken
    // apart by whole characters, not bytes, and that the copied font was really read.
    EXPECT_THAT(problems, Not(Contains(AnyOf(HasSubstr("the font has no '刺'"), HasSubstr("the font has no '理'"),
                                             HasSubstr("is missing or no font")))));
}

TEST_F(DefinitionFiles, AChapterThatIsMissingKeepsItsPlaceAndIsReported) {
    assets.Add("MapConfig/Beach.json", "{}");
    // The missing Court stays as a null at index 0, and Beach keeps index 1. Dropping the gap
    // would shift later chapters forward, so whoever uses the list has to expect a null in it.
    const auto chapters = RogueManager::LoadChapters();
    ASSERT_EQ(chapters.size(), 2);
    EXPECT_EQ(chapters[0], nullptr);
    EXPECT_EQ(chapters[1], Definitions::Find<MapConfigSO>("Beach"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[RogueManager] the chapter Court has no definition"));
}

TEST_F(DefinitionFiles, ValidationDecodesEveryPictureAndFindsTwoOfOneName) {
    const std::vector<std::uint8_t> png = Image(3, 2).EncodePng();
    assets.Add("Image/Leaf.png", std::string(png.begin(), png.end()));
    // Has the same bytes as the .png, since only the shared name matters. A lookup without
    // extension takes the .jpg, and the file that loses out is the one reported.
    assets.Add("Image/Leaf.jpg", std::string(png.begin(), png.end()));
    // A PNG ends in a closing chunk of 12 bytes, so leaving off 20 removes that chunk and the last
    // 8 bytes of the one before it.
    assets.Add("Image/Deep/Cut.png", std::string(png.begin(), png.end() - 20));
    EXPECT_THAT(*AssetIndex::FindFile("Image/Leaf", AssetKind::Picture), testing::EndsWith("Leaf.jpg"));
    EXPECT_THAT(FindAssetProblems(),
                testing::IsSupersetOf({"Image/Leaf.png: has the same name as Image/Leaf.jpg, 'Image/Leaf'",
                                       "Image/Deep/Cut.png: the picture is damaged: the file is cut short"}));
}

TEST_F(DefinitionFiles, ValidationHoldsSkillsToWhatTheirClassesExpect) {
    // The key is "step" where the class asks for 'Step'; attribute names match by case, so it
    // counts as missing.
    assets.Add("SkillConfig/Move.json", R"({"ScriptObject": "CS_Move", "Priority": 20, "Attribute": {"step": 1}})");
    // Has the same priority as Move, 20. The rule wants it strictly above, so a tie is already a
    // mistake.
    assets.Add("SkillConfig/Stun.json", R"({"ScriptObject": "Buff_Stun", "IsBuff": true, "Priority": 20})");
    assets.Add("SkillConfig/Shove.json", R"({"ScriptObject": "CS_BruteForce", "SkillDescriptionFormat": "{Move}{x}"})");
    // Neither placeholder is a key of Attribute, yet {remaining} must pass and {left} must not:
    // the skill's class can fill in values beyond those written in the file.
    assets.Add("SkillConfig/Coins.json",
               R"({"ScriptObject": "CS_Marigold", "SkillDescriptionFormat": "{remaining}{left}",
                                            "Attribute": {"value": 1, "cap": 2}})");
    // Wrong in two ways: Shove is listed ahead of the Move that it depends on, and a boss must not
    // have Move at all.
    assets.Add("CardConfig/King.json", R"({"CardType": "Boss1", "IsBoss": true, "cardSkills": ["Shove", "Move"]})");
    assets.Add("CardConfig/Pawn.json", R"({"CardType": "NormalZombie"})");
    const auto problems = FindAssetProblems();
    EXPECT_THAT(problems,
                testing::Not(testing::Contains("SkillConfig/Coins.json: the description would show {remaining}")));
    // The check also runs the other way: CS_Gaze is a class that no definition uses, and since
    // there is no file to blame, the finding starts with the folder.
    EXPECT_THAT(problems,
                testing::IsSupersetOf({"SkillConfig/Move.json: Attribute: CS_Move needs 'Step'",
                                       "SkillConfig/Stun.json: Priority: must be above that of Move",
                                       "SkillConfig/Shove.json: the description would show {x}",
                                       "SkillConfig/Coins.json: the description would show {left}",
                                       "SkillConfig: Game.Cards.Skill.CS_Gaze has no asset",
                                       "CardConfig/King.json: cardSkills: Shove needs the march before it",
                                       "CardConfig/King.json: cardSkills: Move would walk a boss off the board",
                                       "CardConfig/Pawn.json: cardUsageConfig: a creature needs one"}));
}

TEST_F(DefinitionFiles, ValidationFindsEverySoundThatTheCodePlaysByName) {
    // This set exists but its clip does not, so the complaint belongs to the clip in this file,
    // and the code that plays the set is not blamed. The assertion at the end of the test holds
    // validation to that.
    assets.Add("AudioAssets/newspaper.json", R"({"audios": ["Sound/newspaper_1"]})");
    assets.Add("AudioAssets/Voice_Zombie.json", R"({"audios": ["Sound/Voice_Zombie_1"]})");
    assets.Add("Sound/Voice_Zombie_1.ogg", "");
    assets.Add("NPCDefine/Zombie.json", R"({"NPCType": "Zombie", "AudioIndex": "Voice_Zombie"})");
    assets.Add("NPCDefine/Boss1.json", R"({"NPCType": "Boss1", "AudioIndex": "Voice_Boss1"})");
    assets.Add("BattleEnvironment/Court.json", R"({"Music": "Music/Court"})");
    const auto problems = FindAssetProblems();
    // A missing sound is put down to whatever asks for it: the source file when code plays it by
    // name, otherwise the definition that refers to it.
    EXPECT_THAT(problems, testing::IsSupersetOf({
                              "src/game/cards/skill/CS_Attack.cpp: plays the missing sound set hit",
                              "src/game/cards/view/CardAnimations.cpp: plays the missing sound set crumble",
                              "src/game/rooms/widgets/Button3D.h: plays the missing sound set ui_click",
                              "src/game/rooms/store/SceneStore.cpp: plays the missing sound set bell",
                              "src/game/effects/scenery/LightningStormSimulator.cpp: plays the missing clip "
                              "Sound/thunder_1",
                              "src/app/MenuScene.cpp: plays the missing clip Music/Menu",
                              "src/game/rooms/store/SceneStore.cpp: plays the missing clip Music/Store",
                              "src/game/rooms/reward/SceneCardOption.cpp: plays the missing clip Music/CardReward",
                              "src/game/overworld/SceneOverWorld.cpp: plays the missing clip Music/Map",
                              "AudioAssets/newspaper.json: audios: there is no asset 'Sound/newspaper_1'",
                              "BattleEnvironment/Court.json: Music: there is no asset 'Music/Court'",
                              "NPCDefine/Boss1.json: AudioIndex: there is no sound set Voice_Boss1",
                          }));
    EXPECT_THAT(
        problems,
        testing::Not(testing::Contains(AnyOf(HasSubstr("sound set newspaper"), HasSubstr("sound set Voice_Zombie")))));
}

TEST_F(DefinitionFiles, ValidationKeepsEachRelicWhereItsRoleAllows) {
    // The text in more goes behind the closed inner object, so flags such as ShowInStore end up
    // beside "item", not inside it. Doubled braces are how fmt writes a literal one.
    const auto relic = [](const char* type, const char* more) {
        return fmt::format(R"({{"item": {{"type": "{}", "Name": "n", "Description": "d", "Icon": "I"}}{}}})", type,
                           more);
    };
    assets.Add("ItemConfig/Nail.json", relic("Nail", ""));
    // Turns off the store but leaves out ShowInGift, so it is still reported: a relic from events
    // needs both to be false.
    assets.Add("ItemConfig/UsurySunDebt.json", relic("UsurySunDebt", R"(, "ShowInStore": false)"));
    assets.Add("ItemPool/ItemPoolSO.json", R"({"itemPool": ["UsurySunDebt"]})");
    // Relics look this skill up by its file name, so a file that exists is not enough; its class
    // has to be the one they count on.
    assets.Add("SkillConfig/践踏.json", R"({"ScriptObject": "TAG_Heavy"})");
    // The draw is inside an option's handler, so validation has to look into those functions and
    // not just at the table of events.
    assets.Add("Lua/GameEvents.lua",
               "GameEvents = {events = {{id = 'a', options = {{\n"
               "  on_select = function() Bridge.GainRandomItem({ItemType.FragilePact}) end}}}}}");
    EXPECT_THAT(FindAssetProblems(),
                testing::IsSupersetOf(
                    {"ItemConfig/Nail.json: a boss relic needs IsBossItem, and ShowInStore false",
                     "ItemConfig/UsurySunDebt.json: UsurySunDebt comes from events only: ShowInStore and ShowInGift "
                     "must be false",
                     "ItemPool/ItemPoolSO.json: itemPool: UsurySunDebt comes from events only",
                     "SkillConfig/践踏.json: ScriptObject: relics give it as a TAG_Trample",
                     "SkillConfig: 稳重 is missing, and relics give it",
                     "Lua/GameEvents.lua: an event draws FragilePact at random, which only a bargain may give"}));
}

TEST_F(DefinitionFiles, ASkillWithoutClassOrWithARepeatedNameIsLeftOut) {
    assets.Add("SkillConfig/A/Probe.json", R"({"ScriptObject": "CS_Listed", "Priority": 1})");
    // Comes second in path order, so it is the one dropped and Priority stays 1. The first message
    // logged says that the key is repeated.
    assets.Add("SkillConfig/B/Probe.json", R"({"ScriptObject": "CS_Listed", "Priority": 2})");
    // The class that serves Probe is not found once IsBuff is set, so the skill is left out with a
    // logged error and loading goes on.
    assets.Add("SkillConfig/NoBuff.json", R"({"ScriptObject": "CS_Listed", "IsBuff": true})");
    ConfigLoader::LoadSkillConfig();
    EXPECT_THAT(TakeErrors(), ElementsAre("包含重复key,soName:Probe", "无法找到skillType:NoBuff"));
    ASSERT_EQ(ConfigLoader::SkillSODic.size(), 1);
    EXPECT_EQ(ConfigLoader::SkillSODic.GetOr("Probe")->Priority, 1);
}

TEST_F(DefinitionFiles, AttributesAreReadByTypeAndWrittenOnlyToACopysOwnKeys) {
    // The skill refers to itself through "self", so loading has to cope with an asset that is
    // still being read and give back that same object.
    assets.Add("SkillConfig/Probe.json",
               R"({"Attribute": {"n": 3, "f": 0.1, "card": "Thistle", "self": {"asset": "Probe"}}})");
    const auto skill = Definitions::Find<CardSkillSO>("Probe");
    CustomAttribute copy = skill->Attribute;
    // Blanks around the number are accepted. The value changes in the copy alone; the shared
    // definition still reads 3, or one card's change would reach every other user of the skill.
    copy.ModifyAttribute("n", " 12 ");
    copy.ModifyAttribute("new", "1");
    EXPECT_EQ(copy.GetAttributeValue<int>("n"), 12);
    EXPECT_EQ(skill->Attribute.GetAttributeValue<int>("n"), 3);
    EXPECT_EQ(copy.GetAttributeValue<float>("f"), 0.1f);
    EXPECT_EQ(copy.GetAttributeValue<CardType>("card"), CardType::Thistle);
    EXPECT_EQ(copy.GetAttributeValue<Shared<CardSkillSO>>("self"), skill);
    // Reading 0.1 as a whole number throws and does not quietly give 0.
    EXPECT_THROW(copy.GetAttributeValue<int>("f"), std::invalid_argument);
    // Writing to a key that the definition lacks does not create it, so reading gives 0. The write
    // and the read together log a single error.
    EXPECT_EQ(copy.GetAttributeValue<int>("new"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Attribute new not found"));
}

TEST_F(DefinitionFiles, PoolsComposeThroughDiamondsAndSurviveCircles) {
    for (const char* card : {"a", "b", "c"}) assets.Add(fmt::format("CardConfig/{}.json", card), "{}");
    assets.Add("RoguePool/Parts/Base.json", R"({"cards": ["b", "a", "b", "c"]})");
    assets.Add("RoguePool/Parts/Left.json",
               R"({"UseInlineCardPoolSO": true, "inlineCardPool": ["Base"], "exceptCards": ["b"]})");
    // Left gives a, c, because it takes b out of Base. Top then gathers a, c from Left and b from
    // Base, drops repeats and its own exception c, and is left with a, b. Left's exception does
    // not stop b from coming in through Base.
    assets.Add("RoguePool/CardPool/Top.json",
               R"({"UseInlineCardPoolSO": true, "inlineCardPool": ["Left", "Left", "Base"], "exceptCards": ["c"]})");
    assets.Add("Player/CardFamily/Bare.json", "{}");
    CardPoolMgr::Reset();
    const auto top = CardPoolMgr::GetConfig(CardAccess::Store);
    EXPECT_EQ(Names(top->cards), "ab");
    EXPECT_FALSE(CardPoolMgr::GetConfig(CardAccess::Skill));
    // Reaching Base by two routes is a diamond and not a circle, so it must not cause a warning.
    EXPECT_TRUE(TakeWarnings().empty());

    // Makes the pool contain itself, at the front, so the circle is met before any other part.
    // Resolving has to end with the same cards and one warning.
    top->inlineCardPool.insert(top->inlineCardPool.begin(), top);
    EXPECT_EQ(Names(top->GetResolvedCards()), "ab");
    // Undoes the circle, in which the pool holds a reference to itself.
    top->inlineCardPool.clear();
    // Bare names no pools, so the ones already in use stay and a second warning says so.
    CardPoolMgr::InitByCardFamily(Definitions::Find<CardFamilySO>("Bare"));
    EXPECT_EQ(CardPoolMgr::GetConfig(CardAccess::Store), top);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Circular"), HasSubstr("Falling back")));
}

TEST_F(DefinitionFiles, ANameFromASaveCannotLeaveItsFolder) {
    assets.Add("Player/CardFamily/Classic.json", "{}");
    assets.Add("Player/Secret.json", "{}");
    // Shows that the lookup works for a file in its own folder; otherwise the failures below would
    // prove nothing.
    EXPECT_TRUE(Definitions::Find<CardFamilySO>("Classic"));
    // The file exists one level up. It must not be found by climbing out of the folder, by a path
    // from the asset root or by its bare name.
    for (const char* name : {"../Secret", "Player/Secret", "Secret", ""}) {
        EXPECT_FALSE(Definitions::Find<CardFamilySO>(name)) << name;
    }
}

} // namespace
