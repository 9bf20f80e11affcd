/*
 * Plays runs in the real game and checks what saving, restarting, chapter changes, rewards, room
 * switches and low sanity leave behind. The fixture starts a run before each body; the bodies act
 * through the `game` driver and read the outcome from singletons such as RogueManager and
 * SceneSwitcher, or from the save file's text. Room switches and scene loads take time, so a
 * result is read after Idle, Wait or ListenUntil, and a reading taken before them checks the state
 * in mid-switch. Where a test provokes an error, it collects it with TakeErrors and compares the
 * whole list, so an extra report fails it too.
 */
#include <filesystem>

#include "drive/GameState.h"
#include "engine/assets/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ScopeExit.h"
#include "engine/ui/Text.h"
#include "framework/event/EventMgr.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleRewards.h"
#include "game/cards/CardData.h"
#include "game/dialog/DialogUI.h"
#include "game/effects/TransitionUIMgr.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/run/RogueManager.h"
#include "game/run/RunInterfaces.h"
#include "game/run/SanManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/GameSceneManager.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/definitions/ItemSO.h"
#include "game/services/saves/SaveUtils.h"
#include "game/services/settings/UserSetting.h"
#include "game/services/sound/MusicManager.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The accessors look their singletons up anew on each call, because Continue restarts the game in
// the middle of a test. Data() dereferences the player without a check, so a run must be loaded
// when it is called.
class Runs : public GameTest {
protected:
    Runs() { StartRun(); }

    static Ref<RogueManager> Run() { return RogueManager::Instance(); }
    static PlayerData& Data() { return *Run()->player->data; }
    static SceneType Room() { return SceneSwitcher::Instance()->CurrentSceneType(); }
    static std::string SavePath() { return SaveUtils::GetFilePath(SaveManager::kFileName); }
    static std::string SaveText() { return Files::Read(SavePath()); }

    // Takes the player's way back in, so that whatever the test reads next has come through the
    // save on disk. The first Idle lets the menu come to rest before its button is clicked.
    void Continue() {
        game.Restart();
        game.Idle();
        game.Click("Continue");
        game.SkipDialog();
    }
    // The ASSERT leaves this helper and not the calling test, so after a failure here the caller's
    // later expectations still run.
    void WinBattle(const char* name, SceneType reward) {
        game.EnterBattle(name);
        BattleManager::Instance()->WinTheGame();
        ASSERT_TRUE(game.ListenUntil([&] { return Room() == reward; }));
        game.Idle();
    }
    // The pool is chosen by member pointer and read from the current chapter's map, so the same
    // call names a different boss once the run has moved on. The pool must not be empty, since
    // front() is taken unchecked.
    static std::string BattleFrom(std::vector<Shared<BattleConfig>> MapConfigSO::* pool) {
        return (*Run()->currentMapConfig.*pool).front()->name;
    }
};

// The health and the two calls after it move the run away from its starting values first. A field
// that was lost in loading and written again from its default then shows up as a difference in the
// text.
TEST_F(Runs, ContinuingInASavingRoomWritesTheSameSaveAgain) {
    Data().SetMaxHealth(70);
    Data().SetHealth(61);
    Run()->MarkEventNodePassed();
    Run()->GetRandomCardDatas(CardAccess::Creature, 5);
    for (const SceneType room : {SceneType::OverWorld, SceneType::Store, SceneType::Fire, SceneType::Lake,
                                 SceneType::CardOption, SceneType::Chest, SceneType::Battle}) {
        SCOPED_TRACE(EnumName(room));
        // A battle needs the name of its configuration, which EnterRoom has no way to take.
        room == SceneType::Battle ? game.EnterBattle(BattleFrom(&MapConfigSO::WeakEnemyPool)) : game.EnterRoom(room);
        const std::string saved = SaveText();
        Continue();
        EXPECT_EQ(Room(), room);
        EXPECT_EQ(SaveText(), saved);
    }
    // Still 61 of 70 after seven restarts, so no continue healed or hurt the player.
    EXPECT_EQ(Data().Health(), 61);
}

TEST_F(Runs, AnImpossibleSaveIsRefusedAndKept) {
    game.EnterBattle(BattleFrom(&MapConfigSO::WeakEnemyPool));
    const StateJson sound = StateJson::parse(SaveText());
    // JSON pointers to one field each, with a value of the wrong type, out of range or naming
    // nothing known. MapIndex 2, for example, lies past chapter 1, whose boss ends the run.
    const std::pair<const char*, StateJson> damages[] = {
        {"/playerData", nullptr},
        {"/playerData/Health", 0},
        {"/playerData/inventoryData/0/CardType", 98765},
        {"/playerData/inventoryData/0/ActualAttackMultiplier", 2'000'000'000},
        {"/mapSaveData", nullptr},
        {"/mapSaveData/MapIndex", 2},
        {"/mapSaveData/size/x", 2'000'000'000},
        {"/mapSaveData/size/y", 0},
        {"/cardFamilyName", "../../Classic"},
        {"/battleConfigName", "nowhere"},
        {"/currentSceneType", 77},
        {"/seed", "text"},
    };
    int kept = 0;
    for (const auto& [field, value] : damages) {
        SCOPED_TRACE(field);
        // Every row starts again from the sound save, so a refusal can be put down to the one
        // field changed.
        StateJson damaged = sound;
        damaged[StateJson::json_pointer(field)] = value;
        Files::Replace(SavePath(), damaged.dump());
        EXPECT_EQ(SaveManager::Load(), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Load failed: ")));
        // The count is raised before use, so the twelve rows expect the suffixes 1 to 12. Each
        // refused file must keep its exact text under a new number and leave the earlier ones in
        // place.
        EXPECT_EQ(Files::Read(fmt::format("{}.unreadable-{}", SavePath(), ++kept)), damaged.dump());
    }
}

TEST_F(Runs, WhatASaveLacksTakesItsDefault) {
    Run()->MarkEventNodePassed();
    Run()->GetRandomCardDatas(CardAccess::Creature, 5);
    Run()->eventManager->RestoreShownLuaEventIds({"socks"});
    SceneSwitcher::Instance()->SetPendingSceneChain({SceneType::CardOption});
    // The room is entered after the four values are set, so that the save read next holds them.
    game.EnterRoom(SceneType::Chest);
    StateJson save = StateJson::parse(SaveText());
    const char* optional[] = {"cardPityState", "eventStoreChance", "shownLuaEventIds", "pendingSceneChain"};
    for (const char* member : optional) {
        // Proves that each member differs from its default before it is erased; otherwise the
        // checks after the restart would pass without testing anything. The lists and the pity
        // state must not be empty. A JSON number does not count as empty, so eventStoreChance is
        // judged by the second half.
        ASSERT_FALSE(save[member].empty() || save[member] == RogueManager::EventStoreBaseChance) << member;
        save.erase(member);
    }
    Files::Replace(SavePath(), save.dump());

    Continue();
    EXPECT_EQ(Room(), SceneType::Chest);
    // Captured from the live run and not read from the file, which lacks these members as this
    // test wrote it.
    const SaveData restored = Run()->CaptureSaveData();
    EXPECT_EQ(restored.eventStoreChance, RogueManager::EventStoreBaseChance);
    EXPECT_THAT(restored.cardPityState.entries, IsEmpty());
    EXPECT_THAT(restored.shownLuaEventIds, IsEmpty());
    EXPECT_FALSE(SceneSwitcher::Instance()->HasPendingSceneChain());
}

// A save is checked for its map as it is read; one handed over without a map plays as no save at all.
TEST_F(Runs, ASaveWithoutAMapThatReachesTheRunStartsAFreshOne) {
    SceneDataBridge::Reset();
    SceneDataBridge::saveData = MakeShared<SaveData>();
    // Loading the scene directly goes round SaveManager::Load, which would have refused a save
    // without a map.
    GameSceneManager::LoadScene(SceneNames::kMain, false);
    ASSERT_TRUE(game.WaitUntil([] { return !GameSceneManager::IsLoadPending(); }));
    game.Idle();
    EXPECT_EQ(Run()->CurrentMapIndex(), 0);
    EXPECT_NE(Run()->currentMapConfig, nullptr);
}

TEST_F(Runs, ALostRunStaysLostEvenWhenHealed) {
    game.EnterRoom(SceneType::OverWorld);
    Data().SetHealth(-3);
    // The run was lost at -3. Health back at 10 must not let SaveCurrent write a save for it.
    Data().SetHealth(10);
    Run()->SaveCurrent();
    EXPECT_FALSE(SaveManager::Exists());
    EXPECT_TRUE(game.WaitUntil([] { return Scene::ActiveName() == SceneNames::kMenu; }));
}

TEST_F(Runs, AnEliteLeadsToAChestWithTheCardRewardQueuedEvenAfterARestart) {
    WinBattle(BattleFrom(&MapConfigSO::EliteEnemyPool).c_str(), SceneType::Chest);
    Continue();
    // The argument is the fallback for an empty queue. Arriving at CardOption instead of the map
    // shows that the queue came through the restart.
    SceneSwitcher::Instance()->SwitchToNextChainedSceneOr(SceneType::OverWorld);
    game.Idle();
    EXPECT_EQ(Room(), SceneType::CardOption);
    // The entry was taken off the queue and the shorter queue was saved, so another continue would
    // not hand out the reward twice.
    EXPECT_THAT(SaveManager::Load()->pendingSceneChain, testing::IsEmpty());
}

TEST_F(Runs, TheFirstBossOpensTheBeachAndTheLastEndsTheRun) {
    const int firstSeed = Run()->Seed;
    WinBattle(BattleFrom(&MapConfigSO::BossEnemyPool).c_str(), SceneType::CardOption);
    EXPECT_EQ(Run()->CurrentMapIndex(), 1);
    EXPECT_NE(Run()->Seed, firstSeed);
    // The second chapter replaces the deck: one of its own cards is there and one of the first
    // chapter's is gone.
    EXPECT_THAT(ReadGameState()["deck"], testing::AllOf(Contains("Lotus"), testing::Not(Contains("Lawn"))));

    // The pool is now the second chapter's. WinBattle does not fit here, since this win leads to
    // the ending and not to a reward room.
    game.EnterBattle(BattleFrom(&MapConfigSO::BossEnemyPool));
    BattleManager::Instance()->WinTheGame();
    ASSERT_TRUE(game.ListenUntil([] { return GameSession::Find("ClosingDone").has_value(); }));
    game.ClickWhenShown("ClosingDone");
    game.Idle();
    EXPECT_EQ(Scene::ActiveName(), SceneNames::kMenu);
    EXPECT_FALSE(SaveManager::Exists());
}

// The ending opens where the boss's parting line stood, and the click after the one that ended the line is no leave.
TEST_F(Runs, TheEndingTakesNoClickMeantForTheLastLine) {
    // Moves straight to the last chapter, so that the next boss is the one before the ending.
    ASSERT_TRUE(Run()->TryLoadNextMap());
    game.EnterBattle(BattleFrom(&MapConfigSO::BossEnemyPool));
    BattleManager::Instance()->WinTheGame();
    ASSERT_TRUE(game.WaitUntil([] { return DialogUI::Instance()->IsOpen(); }));
    // Taken while the dialog is open, because the click further down has to land on this spot
    // after the ending has replaced it.
    const Vec2 line = GameSession::PointOf("DialogBox");
    ASSERT_TRUE(game.ListenUntil([] { return GameSession::Find("ClosingDone").has_value(); }));
    game.Click(line);
    // Gives a load wrongly started by that click time to show itself.
    game.Wait(0.2f);
    ASSERT_FALSE(GameSceneManager::IsLoadPending()) << "the ending was left";

    game.ClickWhenShown("ClosingDone");
    game.Idle();
    EXPECT_EQ(Scene::ActiveName(), SceneNames::kMenu);
}

TEST_F(Runs, AChapterWithoutADefinitionIsReportedAndNeverEntered) {
    Run()->MapConfigs[1] = nullptr;
    const int seed = Run()->Seed;
    EXPECT_FALSE(Run()->TryLoadNextMap());
    EXPECT_EQ(Run()->CurrentMapIndex(), 0);
    // A successful move changes the seed, as the first boss's test shows, so an equal seed means
    // that the refusal came before anything in the run was touched.
    EXPECT_EQ(Run()->Seed, seed);
    EXPECT_THAT(TakeErrors(), ElementsAre("[RogueManager] map 1 has no definition"));

    // The boss before it has nowhere to lead but the end.
    game.EnterBattle(BattleFrom(&MapConfigSO::BossEnemyPool));
    BattleManager::Instance()->WinTheGame();
    EXPECT_TRUE(game.ListenUntil([] { return GameSession::Find("ClosingDone").has_value(); }));
    // The win tries the next map again and reports it again; the earlier report was already taken
    // above.
    EXPECT_THAT(TakeErrors(), ElementsAre("[RogueManager] map 1 has no definition"));
    EXPECT_FALSE(SaveManager::Exists());
}

TEST_F(Runs, AChapterWithoutRoomsIsReportedAndNeverEntered) {
    // A copy is emptied and put in the run's table, so the shared definition keeps its rooms.
    auto roomless = std::make_shared<MapConfigSO>(*Run()->MapConfigs[1]);
    roomless->_roomConfigs.clear();
    Run()->MapConfigs[1] = roomless;
    EXPECT_FALSE(Run()->TryLoadNextMap());
    EXPECT_EQ(Run()->CurrentMapIndex(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("lack of RoomCOnfigs"));
}

TEST_F(Runs, ARewardAskedForDuringASwitchFollowsIt) {
    // The boss last, since it moves the run on to the beach.
    const std::tuple<BattleType, SceneType, std::vector<SceneType>, int> cases[] = {
        {BattleType::Normal, SceneType::CardOption, {}, 0},
        {BattleType::Elite, SceneType::Chest, {SceneType::CardOption}, 0},
        {BattleType::Boss, SceneType::CardOption, {}, 1},
    };
    for (const auto& [battle, reward, queued, chapter] : cases) {
        SCOPED_TRACE(EnumName(battle));
        game.EnterRoom(SceneType::OverWorld);
        // A leftover queue that the rewards must replace: Store appears in none of the expected
        // queues.
        SceneSwitcher::Instance()->SetPendingSceneChain({SceneType::Store});
        SceneSwitcher::Instance()->Switch(SceneType::Fire);
        ASSERT_TRUE(SceneSwitcher::Instance()->IsSwitching());
        BattleRewards::LeaveForRewards(battle);
        // The chapter must not change while the switch to Fire is still under way, not even for
        // the boss; it reads 1 only after Idle.
        EXPECT_EQ(Run()->CurrentMapIndex(), 0);
        game.Idle();
        EXPECT_EQ(Room(), reward);
        EXPECT_EQ(SceneSwitcher::Instance()->GetPendingSceneChainSnapshot(), queued);
        EXPECT_EQ(Run()->CurrentMapIndex(), chapter);
        // Two switches running over each other would leave two rooms in the scene.
        EXPECT_EQ(Scene::FindComponents<SceneBase>().size(), 1);
    }
}

TEST_F(Runs, ARelicWithoutADefinitionIsAcquiredAtOnceAsNothing) {
    const ItemType relic = ItemType::SolarPanel;
    const auto shipped = ConfigLoader::ItemConfigsDic;
    // The dictionary is static, so it is put back however the test ends, for whatever reads it
    // next.
    const ScopeExit restore([&] { ConfigLoader::ItemConfigsDic = shipped; });
    ConfigLoader::ItemConfigsDic.Remove(relic);
    const RoutineHandle acquisition = Start(Run()->player->AddItemCoroutine(relic));
    // The routine must end inside Start, without waiting for a frame.
    EXPECT_FALSE(acquisition.IsRunning());
    EXPECT_FALSE(Run()->player->ItemManager->IsContainsItem(relic));
}

TEST_F(Runs, ARelicsCounterShowsTheTemplatesFigureUntilItIsWritten) {
    const auto& relic = ConfigLoader::ItemConfigsDic[ItemType::SolarPanel]->item;
    // The old counter is copied into the closure here, before the next line overwrites it with 7.
    const ScopeExit restore([&, counter = relic->counter] { relic->counter = counter; });
    relic->counter = 7;
    game.EnterRoom(SceneType::OverWorld);
    Run()->player->AddItem(ItemType::SolarPanel);
    game.Idle();
    const auto figure = [] { return Scene::FindObject("OwnedRelic_SolarPanel")->GetInChildren<Text>()->GetText(); };
    // The item already counts 7, yet the label still reads 0. It follows the item only from
    // SetCounter on.
    EXPECT_EQ(figure(), "0");
    Run()->player->ItemManager->Items().back()->SetCounter(8);
    EXPECT_EQ(figure(), "8");
}

TEST_F(Runs, ASwitchWaitsForTheCoverAndASecondRequestIsDropped) {
    UserSetting::ShouldUseSwitchAnimation = false;
    game.EnterRoom(SceneType::OverWorld);
    // The fade is still running when both switches are asked for: the first has to wait for it,
    // and the second arrives while the first is waiting.
    TransitionUIMgr::Instance()->FadeTransition(nullptr, 1);
    SceneSwitcher::Instance()->Switch(SceneType::Store);
    SceneSwitcher::Instance()->Switch(SceneType::Lake);
    game.Idle();
    EXPECT_EQ(Room(), SceneType::Store);
    EXPECT_EQ(Scene::FindComponents<SceneBase>().size(), 1);
}

TEST_F(Runs, ALoadAskedForUnderTheCoverStillTakesPlace) {
    // The load has to be put off until the fade allows it, not lost.
    TransitionUIMgr::Instance()->FadeTransition(nullptr, 1);
    GameSceneManager::LoadScene(SceneNames::kMenu, true);
    game.Idle();
    EXPECT_EQ(Scene::ActiveName(), SceneNames::kMenu);
}

TEST_F(Runs, LowSanityChangesTheLookUntilHealingOrTheMenu) {
    const auto sky = [] { return Environment::Current()->skybox.picture; };
    const auto art = [] { return Data().inventoryData->front()->GetDisplayArtSprite(); };
    const int threshold = Scene::FindComponent<SanManager>()->lowSanThreshold;
    const std::pair sane(sky(), art());
    // The threshold itself counts as low, and one point above it is sane again.
    Data().SetHealth(threshold);
    EXPECT_NE(sky(), sane.first);
    EXPECT_NE(art(), sane.second);
    Data().SetHealth(threshold + 1);
    EXPECT_EQ(std::pair(sky(), art()), sane);

    // Low once more, so that leaving for the menu has a mode to clear. The flag is static and
    // would otherwise outlast the run.
    Data().SetHealth(1);
    GameSceneManager::LoadScene(SceneNames::kMenu, false);
    game.Idle();
    EXPECT_FALSE(SanManager::IsInLowSanMode);
}

TEST_F(Runs, LowSanitySwitchesOnceEachWayWithTheEffectAndASlowPitch) {
    const auto effect = [] {
        return MainCameraMgr::Instance()->PostProcessMap[PostProcessType::LowSan]->LocalPosition().y;
    };
    const auto pitch = [] { return MusicManager::Instance()->Object()->Get<AudioSource>()->pitch; };
    // The menu's leaving the run switches it off once more, after this body.
    const auto switches = MakeShared<std::vector<bool>>();
    // The listener holds the vector by shared pointer, because it is called again when the body's
    // locals are gone.
    EventMgr::AddListener<GameEventMessage::OnLowSanModeChange>(
        {this, [switches](Shared<GameEventMessage::OnLowSanModeChange> message) {
             switches->push_back(message->isLowSanMode);
         }});
    const auto sanity = Scene::FindComponent<SanManager>();
    const float low = sanity->lowSanMusicPitch;
    const float halfway = sanity->musicPitchTransitionDuration / 2;
    // A few frames past the end of a change.
    constexpr float kSettled = 0.1f;
    game.Wait(2);
    ASSERT_EQ(std::pair(effect(), pitch()), std::pair(MainCameraMgr::kWithdrawn, 1.f));

    Data().SetHealth(sanity->lowSanThreshold - 1);
    // A further drop within low sanity must send no second message. The list is checked without a
    // step in between, so the message has to go out within SetHealth.
    Data().SetHealth(sanity->lowSanThreshold - 2);
    EXPECT_THAT(*switches, ElementsAre(true));
    game.Wait(halfway);
    EXPECT_EQ(effect(), MainCameraMgr::kApplied);
    // The effect is fully applied by now, while the pitch is still on its way. With a low pitch of
    // 0.8, for example, it would be near 0.9 here; the tolerance covers frame steps.
    EXPECT_NEAR(pitch(), std::lerp(1.f, low, 0.5f), 0.02f);
    game.Wait(halfway + kSettled);
    // Exact equality: the change must end on its target and not merely close to it.
    EXPECT_EQ(pitch(), low);

    Data().SetHealth(sanity->lowSanThreshold + 1);
    Data().SetHealth(sanity->lowSanThreshold + 2);
    EXPECT_THAT(*switches, ElementsAre(true, false));
    game.Wait(halfway);
    EXPECT_NEAR(pitch(), std::lerp(low, 1.f, 0.5f), 0.02f);
    game.Wait(halfway + kSettled);
    EXPECT_EQ(std::pair(effect(), pitch()), std::pair(MainCameraMgr::kWithdrawn, 1.f));
}

TEST_F(Runs, ARunContinuedAtLowSanityStartsInItsLook) {
    const auto sky = [] { return Environment::Current()->skybox.picture; };
    const auto sane = sky();
    Data().SetHealth(Scene::FindComponent<SanManager>()->lowSanThreshold);
    // Entering a room saves the low health. The menu then clears the mode, so after Continue it
    // can come only from the save.
    game.EnterRoom(SceneType::OverWorld);
    GameSceneManager::LoadScene(SceneNames::kMenu, false);
    game.Idle();
    ASSERT_FALSE(SanManager::IsInLowSanMode);
    Continue();
    EXPECT_TRUE(SanManager::IsInLowSanMode);
    EXPECT_NE(sky(), sane);
}

} // namespace
