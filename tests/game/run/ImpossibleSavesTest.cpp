// Saves that hold what no play can store: each is refused by its real loader, named with its path in the log and kept
// beside the folder's next save. What play can store, however odd, still loads.

#include <fmt/format.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <ranges>

#include "drive/GameState.h"
#include "engine/assets/Base64.h"
#include "engine/assets/Files.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/cards/Card.h"
#include "game/cards/CardData.h"
#include "game/cards/deck/CardInventory.h"
#include "game/run/RogueManager.h"
#include "game/run/SaveManager.h"
#include "game/run/save/SaveData.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/definitions/MapConfigSO.h"
#include "game/services/definitions/MergeSO.h"
#include "game/services/saves/SaveUtils.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/sketch/CustomCardArtDatabase.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A change to a sound save, named for the failure message.
struct Damage {
    // The text isn't owned: the tables here pass string literals, and SCOPED_TRACE puts it beside
    // any check that fails in that round.
    const char* what;
    // Edits a fresh copy of the save in place, so no entry sees what an earlier one did. Some
    // entries capture locals of their test by reference, which holds because the table is worked
    // through before the test returns.
    std::function<void(StateJson&)> apply;
};

// The element repeated until the list holds `count`. A copy, since it may be one of the list.
void Grow(StateJson& list, StateJson element, int count) {
    while (static_cast<int>(list.size()) < count) list.push_back(element);
}

// Distinct texts, for lists whose members must differ.
StateJson Names(int count) {
    // Names(301) runs from event_0 to event_300, with no text twice, so a refusal can't be put
    // down to a repeat.
    StateJson names = StateJson::array();
    for (int index = 0; index < count; ++index) names.push_back(fmt::format("event_{}", index));
    return names;
}

// The tests write JSON straight to the path that a real loader reads, then call that loader.
// LoadRun, LoadUser and LoadArt each boil their loader down to a bool, which lets two routines
// drive three kinds of save. The sound save isn't loaded by itself before it is damaged; that it
// would load is shown by the tests that make harmless changes to the same save and expect it to be
// taken.
class ImpossibleSaves : public GameTest {
protected:
    // Writes each damaged save, loads it and checks that it was refused and kept as it was. The loader gives true
    // when it took the file.
    void ExpectEachRefused(const std::string& fileName, const StateJson& sound, const std::vector<Damage>& damages,
                           const std::function<bool()>& load) {
        const std::string path = SaveUtils::GetFilePath(fileName);
        // The loader numbers the files that it sets aside, so the third refusal is looked for
        // under ".unreadable-3". The count grows only when a file was found, so that one missing
        // file doesn't put the names of the later ones off by one.
        int kept = 0;
        for (const auto& [what, apply] : damages) {
            SCOPED_TRACE(what);
            // Damage must not pile up: with two faults in one file, a refusal would no longer show
            // that the named one was noticed.
            StateJson damaged = sound;
            apply(damaged);
            Files::Replace(path, damaged.dump());
            EXPECT_FALSE(load());
            // Exactly one error for each refusal, beginning with the path. The reason after the
            // path is left open, so its wording can change without touching this test.
            EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(fmt::format("Load failed: {}: ", path))));
            const std::string aside = fmt::format("{}.unreadable-{}", path, kept + 1);
            // Without a file there is nothing to compare, so this round ends, but the remaining
            // damages are still tried.
            if (!std::filesystem::exists(aside)) {
                ADD_FAILURE() << "the file was not set aside";
                continue;
            }
            ++kept;
            // The comparison is of the text itself: a loader that parsed the file and wrote it out
            // in repaired form would fail here.
            EXPECT_EQ(Files::Read(aside), damaged.dump());
        }
    }
    void ExpectEachTaken(const std::string& fileName, const StateJson& sound, const std::vector<Damage>& changes,
                         const std::function<bool()>& load) {
        for (const auto& [what, apply] : changes) {
            SCOPED_TRACE(what);
            StateJson changed = sound;
            apply(changed);
            Files::Replace(SaveUtils::GetFilePath(fileName), changed.dump());
            EXPECT_TRUE(load());
            // Both checks are needed: a loader could report an error and still hand back a record.
            EXPECT_THAT(TakeErrors(), IsEmpty());
        }
    }

    // A run's save from a battle of the first chapter.
    StateJson RunSave() {
        // The run has to be started first, since the next line takes the name of the battle from
        // the run's current map. Entering the battle then writes the file that is read back, so
        // the save has the shape that the game itself gives it.
        StartRun();
        game.EnterBattle(RogueManager::Instance()->currentMapConfig->WeakEnemyPool.front()->name);
        return StateJson::parse(Files::Read(SaveUtils::GetFilePath(SaveManager::kFileName)));
    }
    static bool LoadRun() { return SaveManager::Load() != nullptr; }

    static StateJson UserSave() {
        // The damages reach into this by position: intSettings[0] is the music volume at 4,
        // intSettings[1] the battle speed at 20, and entry 0 the only speaker, with one count.
        // Reordering it would aim them at other values.
        return StateJson::parse(R"({"tutorialCompleted": true,
            "npcDialogTriggerCounts": {"entries": [{"npcId": "Boss1", "eventCounts": [
                {"eventTypeName": "Game.Events.GameEvent.GameEventMessage+OnPlayerWin, Mirefold", "triggerCount": 3}]}]},
            "intSettings": [{"key": "music_volume", "value": 4}, {"key": "battle_time_scale", "value": 20}]})");
    }
    // The tutorial flag tells a taken file from the new record that replaces a refused one.
    static bool LoadUser() { return UserSaveManager::Load(true)->tutorialCompleted; }

    static StateJson ArtSave() {
        // One list with one painting, and a default of 0 that points at it. The card is named in
        // two ways, by number in its list and by name in the defaults, and both must mean the same
        // card.
        StateJson save = StateJson::parse(R"({"Buckets": [{"CardType": 1, "Entries": [{"PngData": ""}]}],
            "DefaultIndices": {"Sunflower": 0}})");
        save["Buckets"][0]["CardType"] = static_cast<int>(CardType::Sunflower);
        // A real PNG from the game's own encoder, kept at 2 x 2 because some damages copy it
        // hundreds of times.
        save["Buckets"][0]["Entries"][0]["PngData"] = Base64::Encode(Image(2, 2, {0, 90, 0, 255}).EncodePng());
        return save;
    }
    static bool LoadArt() {
        CustomCardArtDatabase::LoadCustomCardArt(true);
        // The answer is read from the sprites, so a sound save must hold a painting for Sunflower,
        // and a refused file must leave none behind, not even from a load before it.
        return !CustomCardArtDatabase::GetSprites(CardType::Sunflower).empty();
    }
};

TEST_F(ImpossibleSaves, ARunSaveIsRefusedForWhatNoRunReaches) {
    const StateJson sound = RunSave();
    const auto& formula = *ConfigLoader::MergeSOList.front();
    // A formula that the game really has, used in two ways: with another output it is the unknown
    // formula, and unchanged it fills the list of 401, where the number of entries is what's
    // wrong.
    const StateJson realFormula = {{"cardA", static_cast<int>(formula.cardA)},
                                   {"cardB", static_cast<int>(formula.cardB)},
                                   {"cardOutput", static_cast<int>(formula.cardOutput)}};
    const std::vector<Damage> damages = {
        {"unknown relic", [](StateJson& save) { save["playerData"]["itemData"].push_back(99999); }},
        {"unknown formula",
         [&](StateJson& save) {
             // The two input cards stay real and only the output changes. It becomes Sunflower, or
             // Podslinger if the formula already makes Sunflower, so it differs from the real
             // output whichever formula comes first.
             StateJson made = realFormula;
             made["cardOutput"] = static_cast<int>(formula.cardOutput == CardType::Sunflower ? CardType::Podslinger
                                                                                             : CardType::Sunflower);
             save["playerData"]["unlockedFormulaData"].push_back(made);
         }},
        {"health above the maximum",
         [](StateJson& save) { save["playerData"]["Health"] = save["playerData"]["MaxHealth"].get<int>() + 1; }},
        {"maximum health below 1", [](StateJson& save) { save["playerData"]["MaxHealth"] = -3; }},
        {"negative removal price", [](StateJson& save) { save["playerData"]["storeCardDeletePrice"] = -25; }},
        {"negative chest", [](StateJson& save) { save["chestItemCount"] = -1; }},
        {"negative reward", [](StateJson& save) { save["cardOptionConfig"] = {{"rewardGroupCount", -2}}; }},
        {"negative reward chest", [](StateJson& save) { save["cardOptionConfig"] = {{"chestItemCount", -1}}; }},
        {"a card's negative health", [](StateJson& save) { save["playerData"]["inventoryData"][0]["Health"] = -1; }},
        {"a card's negative armour", [](StateJson& save) { save["playerData"]["inventoryData"][0]["Defence"] = -4; }},
        {"a card's armour above its cap",
         [](StateJson& save) { save["playerData"]["inventoryData"][0]["Defence"] = 5000; }},
        {"unknown cell type",
         [](StateJson& save) { save["playerData"]["inventoryData"][0]["plantableGridTypList"] = {0, 77}; }},
        {"a node's column at the limit",
         [](StateJson& save) { save["mapSaveData"]["nodeStates"][1]["nodeIndex"] = INT_MAX; }},
        {"the current layer at the limit", [](StateJson& save) { save["mapSaveData"]["currentLayerIndex"] = INT_MIN; }},
        {"more nodes than the map has",
         [](StateJson& save) {
             auto& nodes = save["mapSaveData"]["nodeStates"];
             // The target is taken from the map that was generated, not from a fixed number: 20
             // nodes would become 40, the added ones all copies of the first.
             Grow(nodes, nodes[0], 2 * static_cast<int>(nodes.size()));
         }},
        {"unknown card source of a pity",
         [](StateJson& save) {
             // The bonus of 0 is in range, which leaves the source 99 as the only fault.
             save["cardPityState"]["entries"] = StateJson::parse(R"([{"access": 99, "epicBonus": 0}])");
         }},
        {"pity below its reset",
         [](StateJson& save) {
             // A bonus of -5 is where a source stands before it has drawn, so -6 is the first
             // value below it. Source 1 is a known one, unlike the 99 above.
             save["cardPityState"]["entries"] = StateJson::parse(R"([{"access": 1, "epicBonus": -6}])");
         }},
        {"a deck of 1001",
         [](StateJson& save) {
             auto& deck = save["playerData"]["inventoryData"];
             Grow(deck, deck[0], 1001);
         }},
        {"a card of 201 skills",
         [](StateJson& save) {
             // Needs the deck's first card to have at least one skill, which is then repeated.
             auto& skills = save["playerData"]["inventoryData"][0]["SkillEntries"];
             Grow(skills, skills[0], 201);
         }},
        {"a card of 41 cells",
         [](StateJson& save) { Grow(save["playerData"]["inventoryData"][0]["plantableGridTypList"], 0, 41); }},
        {"201 relics", [](StateJson& save) { Grow(save["playerData"]["itemData"], 0, 201); }},
        {"401 formulas", [&](StateJson& save) { Grow(save["playerData"]["unlockedFormulaData"], realFormula, 401); }},
        {"301 shown events", [](StateJson& save) { save["shownLuaEventIds"] = Names(301); }},
        {"21 queued rooms",
         [](StateJson& save) { Grow(save["pendingSceneChain"], static_cast<int>(SceneType::OverWorld), 21); }},
        {"51 pities",
         [](StateJson& save) { Grow(save["cardPityState"]["entries"], {{"access", 1}, {"epicBonus", 0}}, 51); }},
        {"11 paintings in the deck",
         [](StateJson& save) {
             // The deck is grown first, so that the cards 0 to 10 exist when they get their
             // paintings.
             auto& deck = save["playerData"]["inventoryData"];
             Grow(deck, deck[0], 11);
             for (int index = 0; index < 11; ++index) {
                 // The index goes into the red channel, which gives eleven different pictures.
                 // With equal ones, a count of distinct paintings would come to 1.
                 deck[index]["CustomArtPngData"] =
                     Base64::Encode(Image(2, 2, {static_cast<std::uint8_t>(index), 0, 0, 255}).EncodePng());
             }
         }},
        // The run save's copy of the dialog counts is held to what the user save's own copy is.
        {"dialog counts saved past any play",
         [](StateJson& save) { save["npcDialogTriggerCounts"]["saveCount"] = INT_MAX; }},
        {"a negative dialog count",
         [](StateJson& save) {
             // The unknown message name "X" isn't the fault: the user save is taken with a message
             // that the game doesn't know, as long as its count is sound. That leaves the -5.
             save["npcDialogTriggerCounts"]["entries"] = StateJson::parse(
                 R"([{"npcId": "Boss1", "eventCounts": [{"eventTypeName": "X", "triggerCount": -5}]}])");
         }},
    };
    ExpectEachRefused(SaveManager::kFileName, sound, damages, &LoadRun);
}

TEST_F(ImpossibleSaves, ARunSaveThatPlayOrTheConsoleCanWriteIsTaken) {
    const StateJson sound = RunSave();
    // These are the near side of the limits in the test above. With a maximum of 80, health of 80
    // loads and 81 is refused. A relic held twice loads too, so the list of 201 relics is refused
    // for its length and not for its repeats.
    ExpectEachTaken(
        SaveManager::kFileName, sound,
        {
            // The console's "fight" starts a battle of either chapter, and the battle saves.
            {"a battle of the other chapter", [](StateJson& save) { save["battleConfigName"] = "beach_weak_1"; }},
            {"no removal price, as in an older record",
             [](StateJson& save) { save["playerData"]["storeCardDeletePrice"] = 0; }},
            {"a relic twice, as the starting relics may list it",
             [](StateJson& save) { Grow(save["playerData"]["itemData"], 0, 2); }},
            {"health at the maximum",
             [](StateJson& save) { save["playerData"]["Health"] = save["playerData"]["MaxHealth"]; }},
        },
        &LoadRun);
}

TEST_F(ImpossibleSaves, AUserSaveIsRefusedForWhatTheGameNeverWrites) {
    // The values are damaged under keys that the game knows. Under an unknown key even -9 is
    // taken, as AUserSaveWithWhatIsHarmlessKeepsTheSettings shows, so a misspelt key here would
    // make its entry fail.
    const std::vector<Damage> damages = {
        {"music above full", [](StateJson& save) { save["intSettings"][0]["value"] = 11; }},
        {"battle speed 0", [](StateJson& save) { save["intSettings"][1]["value"] = 0; }},
        {"a display mode of 2",
         [](StateJson& save) { save["intSettings"].push_back({{"key", "display_mode"}, {"value", 2}}); }},
        {"a negative count",
         [](StateJson& save) { save["npcDialogTriggerCounts"]["entries"][0]["eventCounts"][0]["triggerCount"] = -1; }},
        {"101 settings",
         [](StateJson& save) { Grow(save["intSettings"], {{"key", "music_volume"}, {"value", 4}}, 101); }},
        {"101 speakers",
         [](StateJson& save) {
             auto& speakers = save["npcDialogTriggerCounts"]["entries"];
             Grow(speakers, speakers[0], 101);
         }},
        {"501 counts for one speaker",
         [](StateJson& save) {
             // The list inside one speaker has its own limit, apart from that on the speakers:
             // here there is still a single speaker.
             auto& counts = save["npcDialogTriggerCounts"]["entries"][0]["eventCounts"];
             Grow(counts, counts[0], 501);
         }},
    };
    ExpectEachRefused(UserSaveManager::SaveFileName, UserSave(), damages, &LoadUser);
}

// The counts that a run save carries win over the user save's at a start only when the run itself could be
// continued: a refused run save must neither rewrite the user save nor, through it, cost the player the settings.
TEST_F(ImpossibleSaves, ARefusedRunSaveGivesTheUserSaveNothing) {
    // Made before the user save is written, so that whatever the start of a run and a battle
    // leaves in that file is replaced by the known text below.
    StateJson run = RunSave();
    // This is what makes the run save one that can't be continued. The counts below are damaged as
    // well, so that copying them into the user save would do visible harm.
    run["playerData"]["Health"] = 99999;
    run["npcDialogTriggerCounts"]["saveCount"] = INT_MAX;
    auto& speakers = run["npcDialogTriggerCounts"]["entries"];
    // The name is a reference into the run's JSON, so emptying and refilling it changes the save
    // itself.
    speakers = StateJson::array();
    // Each part is more than a user save may hold: 150 speakers where 101 are refused already, and
    // counts of -5. Had they been copied over, the user save itself would be refused and its
    // settings replaced by a new record's.
    for (int index = 0; index < 150; ++index) {
        speakers.push_back({{"npcId", fmt::format("Speaker{}", index)},
                            {"eventCounts",
                             {{{"eventTypeName", "Game.Events.GameEvent.GameEventMessage+OnPlayerWin, Mirefold"},
                               {"triggerCount", -5}}}}});
    }
    const std::string user = UserSave().dump();
    const std::string userPath = SaveUtils::GetFilePath(UserSaveManager::SaveFileName);
    Files::Replace(userPath, user);
    Files::Replace(SaveUtils::GetFilePath(SaveManager::kFileName), run.dump());
    // Two starts, because damage written into the user save by the first might be read, and the
    // file set aside, only by the second.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        game.Restart();
        EXPECT_EQ(Files::Read(userPath), user);
        EXPECT_FALSE(std::filesystem::exists(userPath + ".unreadable-1"));
        EXPECT_TRUE(UserSaveManager::Load()->tutorialCompleted);
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Each painted card writes its painting out in full. Play paints one card a run and copies it twice at most; with a
// picture of noise imported, the worst that the board can hold, the run still saves and continues.
TEST_F(ImpossibleSaves, ARunOfThreeCardsOfTheWorstPaintingSavesAndContinues) {
    StartRun();
    // The fixed seed gives the same noise, and so the same file size, on every run.
    RandomGenerator random(3);
    Image noise(CardData::kPaintingSize.x, CardData::kPaintingSize.y);
    // All four bytes of a pixel come from the generator, so PNG finds next to nothing to compress.
    // At 1800 x 1200 that is about 8.6 million bytes a painting, and Base64 adds a third, for some
    // 11.5 million characters on each card.
    for (Pixel& pixel : noise.Pixels()) pixel = std::bit_cast<Pixel>(static_cast<std::uint32_t>(random.Next()));
    const auto deck = RogueManager::Instance()->GetPlayerCardInventory();
    // This is the data of a card already in the deck, so painting it paints that card; only the
    // two copies have to be added.
    const auto painted = deck->GetCard().front()->cardData;
    painted->SetCustomArt(&noise);
    deck->AddCard(painted->IndependentCopy());
    deck->AddCard(painted->IndependentCopy());
    RogueManager::Instance()->SaveCurrent(SceneType::OverWorld);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    const auto save = SaveManager::Load();
    // Stops the test here, since the loop below reads through the pointer.
    ASSERT_TRUE(save);
    int copies = 0;
    // The first test guards the read of a card without a painting, which adds 0. A match adds 1,
    // so the painted card and its two copies make 3, each with its picture unchanged by the round
    // trip.
    for (const auto& card : *save->playerData->inventoryData)
        copies += card->CustomArtPngData && *card->CustomArtPngData == *painted->CustomArtPngData;
    EXPECT_EQ(copies, 3);
}

// The board paints at its own size only, so a larger painting is refused before it costs its size in decoding: the
// card shows its printed picture.
TEST_F(ImpossibleSaves, APaintingLargerThanTheBoardIsNotDecoded) {
    StateJson art = ArtSave();
    // One column too many, the smallest step past the limit.
    const Image wider(CardData::kPaintingSize.x + 1, CardData::kPaintingSize.y, {0, 90, 0, 255});
    art["Buckets"][0]["Entries"][0]["PngData"] = Base64::Encode(wider.EncodePng());
    Files::Replace(SaveUtils::GetFilePath(CustomCardArtDatabase::SaveFileName), art.dump());
    // Drops the warnings gathered so far, so that the list checked below holds only those of this
    // load.
    TakeWarnings();
    // False means here that the card has no sprite. The report is a warning about one painting,
    // not the "Load failed" error of a refused file.
    EXPECT_FALSE(LoadArt());
    // The size is written out, so a change to kPaintingSize needs this text changed with it.
    EXPECT_THAT(TakeWarnings(), ElementsAre("A painting of 1801 x 1200 is larger than the board"));

    // The board's exact size still loads, so the limit includes it.
    const Image board(CardData::kPaintingSize.x, CardData::kPaintingSize.y, {0, 90, 0, 255});
    art["Buckets"][0]["Entries"][0]["PngData"] = Base64::Encode(board.EncodePng());
    Files::Replace(SaveUtils::GetFilePath(CustomCardArtDatabase::SaveFileName), art.dump());
    EXPECT_TRUE(LoadArt());
}

// The database paints no more than it takes from its file, so that what it wrote always loads.
TEST_F(ImpossibleSaves, TheDatabasePaintsNoMoreThanItLoads) {
    const Image painting(2, 2, {0, 90, 0, 255});
    for (int index = 0; index < 30; ++index)
        ASSERT_TRUE(CustomCardArtDatabase::AddCandidate(CardType::Sunflower, painting));
    // The 31st painting is turned down when it is added. Were it taken, the file would hold 31 for
    // one card, and such a file is refused whole, losing the other 30 with it.
    EXPECT_FALSE(CustomCardArtDatabase::AddCandidate(CardType::Sunflower, painting));
    // Nothing here asks for a save: adding a painting has to have written the file already, and
    // the sprites are counted after reading it back.
    CustomCardArtDatabase::LoadCustomCardArt(true);
    EXPECT_EQ(CustomCardArtDatabase::GetSprites(CardType::Sunflower).size(), 30u);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A setting or a speaker of another version, or a speed the window steps past, costs nothing: the player keeps the
// rest of the file.
TEST_F(ImpossibleSaves, AUserSaveWithWhatIsHarmlessKeepsTheSettings) {
    // A refused user save gives way to a new record, so refusing any of these would cost the
    // player every setting in the file.
    ExpectEachTaken(
        UserSaveManager::SaveFileName, UserSave(),
        {
            {"an unknown setting",
             [](StateJson& save) { save["intSettings"].push_back({{"key", "battle_speed"}, {"value", -9}}); }},
            {"a speed between the window's steps", [](StateJson& save) { save["intSettings"][1]["value"] = 7; }},
            {"an unknown speaker and message",
             [](StateJson& save) {
                 save["npcDialogTriggerCounts"]["entries"].push_back(StateJson::parse(
                     R"({"npcId": "Nobody", "eventCounts": [{"eventTypeName": "No", "triggerCount": 5}]})"));
             }},
        },
        &LoadUser);
}

TEST_F(ImpossibleSaves, AnArtDatabaseIsRefusedForWhatNoPainterWrites) {
    // Lists that have a CardType and no Entries bring no paintings, so the entries built from them
    // test only the card's number or the number of lists.
    const std::vector<Damage> damages = {
        {"paintings for an unknown card", [](StateJson& save) { save["Buckets"].push_back({{"CardType", 99999}}); }},
        {"a negative default", [](StateJson& save) { save["DefaultIndices"]["Sunflower"] = -1; }},
        {"31 paintings for one card",
         [](StateJson& save) {
             auto& entries = save["Buckets"][0]["Entries"];
             Grow(entries, entries[0], 31);
         }},
        {"301 paintings in all",
         [](StateJson& save) {
             // Each list holds 30 paintings, which is allowed for one card. Eleven such lists
             // bring 330 beside the one already there, so the sum is what goes too far.
             StateJson entries = StateJson::array();
             Grow(entries, save["Buckets"][0]["Entries"][0], 30);
             for (const CardType type : EnumValues<CardType>() | std::views::take(11))
                 save["Buckets"].push_back({{"CardType", static_cast<int>(type)}, {"Entries", entries}});
         }},
        {"more lists than ten for every card",
         [](StateJson& save) {
             // The limit grows with the enum: with 50 card types, 501 lists would be written.
             // Repeats of card 0 are enough, since the lists are counted.
             Grow(save["Buckets"], {{"CardType", 0}}, 10 * static_cast<int>(EnumValues<CardType>().size()) + 1);
         }},
        {"more defaults than ten for every card",
         [](StateJson& save) {
             const int count = 10 * static_cast<int>(EnumValues<CardType>().size()) + 1;
             // The names must differ, because a JSON object holds a key once and a repeat would
             // only overwrite it. That no card has these names isn't the fault: one unknown name
             // is taken in the test below.
             for (int index = 0; index < count; ++index) save["DefaultIndices"][fmt::format("Card{}", index)] = 0;
         }},
    };
    ExpectEachRefused(CustomCardArtDatabase::SaveFileName, ArtSave(), damages, &LoadArt);
}

TEST_F(ImpossibleSaves, AnArtDatabaseWithWhatIsHarmlessKeepsThePaintings) {
    // The list has one painting, so 0 is its only valid index and 1 the first past its end. That
    // is taken, while -1 is refused above.
    ExpectEachTaken(
        CustomCardArtDatabase::SaveFileName, ArtSave(),
        {
            {"a default past its list", [](StateJson& save) { save["DefaultIndices"]["Sunflower"] = 1; }},
            {"a card of another version", [](StateJson& save) { save["DefaultIndices"]["NoSuchCard"] = 0; }},
        },
        &LoadArt);
}

} // namespace
