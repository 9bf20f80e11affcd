/*
 * A speaker is seated in a running game, messages of battles and scenes are sent to it, and the
 * keys of the lines it then says are compared with the expected ones. Seating comes before the
 * messages, and each answer is clicked through to its end, since a speech that is still going
 * makes the speaker drop the next one. How often a message was met is kept in the save, so some
 * tests restart the game or write that save themselves. Others watch the box, the cameras, the
 * input and the sounds around a speech.
 */
#include <filesystem>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/cmd/CmdEventCenter.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/registry/ComponentClass.h"
#include "game/battle/BattleManager.h"
#include "game/cards/AttackData.h"
#include "game/cards/CardFactory.h"
#include "game/dialog/DialogUI.h"
#include "game/dialog/NPCDialogManager.h"
#include "game/dialog/OpponentAI.h"
#include "game/dialog/OpponentFigure.h"
#include "game/effects/TransitionUIMgr.h"
#include "game/run/RogueManager.h"
#include "game/run/RoomInterfaces.h"
#include "game/run/SaveManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/GameSceneManager.h"
#include "game/services/definitions/BattleConfig.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/EventDefine_Dialog.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/saves/SaveUtils.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/services/sound/Audio3DManager.h"
#include "support/GameTest.h"
#include "support/SpokenKeys.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

class Speaker : public GameTest {
protected:
    Speaker() { StartRun(); }

    // The instance is asked for anew at each call, so a test may restart the game or the run
    // without holding on to the speaker from before.
    static Ref<OpponentAI> Voice() { return OpponentAI::Instance(); }
    void Seat(NPCType type) {
        Start(Voice()->Appear(type));
        game.Idle();
    }
    // Clicks through whatever is being said and turns the lines back into their keys. An empty
    // result means that the speaker kept silent.
    Lines Heard() { return SpokenKeys(game.SkipDialog()); }

    template <class Message>
    Lines After(Message message) {
        EventMgr::Trigger(std::move(message));
        return Heard();
    }
    // For messages that are sent as a routine which waits for its listeners. The message is made
    // by the trigger itself, so only its type is given.
    template <class Message>
    Lines AfterAwaited() {
        Start(EventMgrCoroutine::Trigger<Message>());
        return Heard();
    }
    static void SetCount(const std::string& npc, const std::string& message, int count) {
        // The whole list is replaced, so the speaker has just these two counts, and the first
        // belongs to a message name that the game does not know.
        UserSaveManager::Update([&](UserSaveData& save) {
            save.npcDialogTriggerCounts.entries = {{npc, {{"Gone+Message, Mirefold", 3}, {message, count}}}};
        });
        // The manager works on its own counts, so the edited save has no effect until it is loaded
        // again.
        NPCDialogManager::AutoLoad();
    }
};

TEST_F(Speaker, WaitsForClicksUnderItsHandleAndDropsWhatComesMeanwhile) {
    Seat(NPCType::Ozzo);
    bool isOver = false;
    CmdEventCenter::Wait("DialogOver", [&] { isOver = true; });
    // Sixty letters keep the typewriter busy beyond the half second after which the first click
    // comes.
    const std::string longLine(60, 'a');
    Voice()->ISpeak(Lines{longLine, "b"});
    // The first speech holds the box, so this one is neither queued nor shown, and the routine
    // started next ends at once.
    Voice()->ISpeak(Lines{"dropped"});
    EXPECT_FALSE(Start(Voice()->Speak("OnEnter_10")).IsRunning());
    EXPECT_EQ(MyInput::CurrentHandleName(), "Dialog");

    game.Wait(0.5f);
    const auto box = DialogUI::Instance();
    ASSERT_TRUE(box->IsTypewriterShowing());
    EXPECT_THAT(GameSession::Clickable(), ElementsAre("DialogBox"));
    // The first click only writes the line out. Five seconds later the same line still stands, so
    // nothing but a further click moves the talk on.
    game.Click("DialogBox");
    game.Wait(5);
    EXPECT_EQ(box->Line(), longLine);
    EXPECT_FALSE(box->IsTypewriterShowing());
    EXPECT_FALSE(isOver);

    // This click goes to a point at the window's left edge and not to the box by name, yet it
    // moves on as well: only "b" is left to skip.
    game.Click(Vec2(5, 300));
    EXPECT_THAT(game.SkipDialog(), ElementsAre("b"));
    EXPECT_TRUE(isOver);
    EXPECT_TRUE(MyInput::IsEnabled());
}

// Ozzo talks letter by letter, a sound to each; without a typewriter or without sounds, a line shows at once.
TEST_F(Speaker, ALineThatCannotBeVoicedLetterByLetterShowsAtOnceWithOneSound) {
    // How often a talking sound starts meanwhile.
    const auto voicesOver = [&](float seconds) {
        int started = 0;
        std::map<const AudioSource*, bool> wasPlaying;
        for (float waited = 0; waited < seconds; waited += Engine::kFixedStep) {
            game.Step();
            for (const auto& source : Audio3DManager::Instance()->Object()->GetAllInChildren<AudioSource>()) {
                // The clip is looked at only while the source plays.
                const bool playing = source->IsPlaying() && source->clip->Name().starts_with("Sound/Voice_Ozzo");
                started += playing && !std::exchange(wasPlaying[source.Get()], playing);
            }
        }
        return started;
    };
    const std::string line(60, 'a');
    for (const bool withSounds : {true, false}) {
        SCOPED_TRACE(withSounds ? "without a typewriter" : "without sounds");
        // Each pass takes a component out of the game, so the next one needs a fresh run.
        StartRun();
        Seat(NPCType::Ozzo);
        const auto box = DialogUI::Instance();
        if (withSounds) {
            box->Object()->GetInChildren<Typewriter>()->DestroyComponent();
        } else {
            Audio3DManager::Instance()->DestroyComponent();
        }
        game.Step();
        Voice()->ISpeak(Lines{line});
        // The count goes through the audio manager, which the other pass has just destroyed, so
        // that pass merely lets the same second go by.
        if (withSounds) {
            // Sixty letters voiced one by one would start many sounds in this second.
            EXPECT_EQ(voicesOver(1), 1);
        } else {
            game.Wait(1);
        }
        EXPECT_EQ(box->Line(), line);
        EXPECT_FALSE(box->IsTypewriterShowing());
        EXPECT_THAT(game.SkipDialog(), ElementsAre(line));
    }
}

// Across the board the speaker sits at the top of the view, in a close-up it fills it. Its eyes and its mouth, a third
// and nearly half of the way down its picture, stay in sight at any shape of window.
TEST_F(Speaker, TheBoxLeavesTheSpeakersFaceInSight) {
    const auto faceOnCanvas = [] {
        const auto picture = Voice()->View()->Object()->GetInChildren<SpriteRenderer>();
        const Vec2 size = picture->DrawnSize();
        std::vector<Vec2> points;
        // Six points, three across at the height of the eyes and three at that of the mouth.
        for (const float across : {0.4f, 0.5f, 0.6f}) {
            for (const float down : {0.3f, 0.45f}) {
                // The share is counted from the top of the picture but the pivot from its bottom,
                // hence the 1 - down. With a pivot in the middle, (0.5, 0.3) becomes (0, 0.2) of
                // the size, a fifth of the height above the pivot.
                const Vec2 local = (Vec2(across, 1 - down) - picture->sprite->pivot) * size;
                const Vec3 seen = Camera::Main()->WorldToScreen(picture->Object()->TransformPoint(Vec3(local, 0)));
                // A point behind the camera still projects to somewhere on the screen, so it has
                // to be left out.
                if (seen.z > 0) points.push_back(Canvas::ScreenToCanvas(Vec2(seen)));
            }
        }
        return points;
    };
    for (const Vec2Int& window : {Vec2Int(1280, 720), Vec2Int(1024, 768), Vec2Int(2520, 1080)}) {
        Screen::SetSize(window);
        StartRun();
        game.EnterBattle("court_weak_1");
        for (const bool closeUp : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{}{}", window.x, window.y, closeUp ? ", close up" : ""));
            const auto sequence = MakeShared<OponentSpeakSequence>();
            sequence->ShouldFocusCamera = closeUp;
            sequence->sequenceList.emplace_back().content = "Hm.";
            Voice()->ISpeak(sequence);
            game.Wait(1);
            const Rect box = RectOf(DialogUI::Instance()->Object()->Find("DialogBox"))->CanvasRect();
            const auto face = faceOnCanvas();
            // Without this, a face wholly behind the camera would leave the loop below nothing to
            // check and pass.
            EXPECT_THAT(face, testing::Not(testing::IsEmpty()));
            for (const Vec2& point : face) {
                // In a close-up parts of the face may lie outside the window, where the box cannot
                // be what hides them.
                if (Rect::FromCorners(Vec2(0), Canvas::Size()).Contains(point)) EXPECT_FALSE(box.Contains(point));
            }
            // The next speech would be dropped if this one were still open.
            game.SkipDialog();
        }
    }
    // The size belongs to the screen and not to the run, so it would carry over into later tests.
    Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(Speaker, AStoppedSpeechGivesEverythingBack) {
    Seat(NPCType::Ozzo);
    const RoutineHandle speech = Start(Voice()->Speak("OnEnter_10", 1, true));
    game.Wait(1);
    // Taken while the speech still leads, because afterwards another camera may be the leading one
    // and this one's priority could not be checked.
    const auto closeUp = VirtualCamera::Leading();
    EXPECT_EQ(closeUp->Priority(), 1000);
    // The routine is cut off in the middle of its line and never reaches its own end, so the
    // camera, the box and the input must be given back by the stopping itself.
    speech.Stop();
    EXPECT_EQ(closeUp->Priority(), 0);
    EXPECT_FALSE(Voice()->IsSpeaking());
    EXPECT_FALSE(DialogUI::Instance()->IsOpen());
    EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(Speaker, SaysNothingOnceTheSceneIsBeingLeft) {
    // Leaving for the menu clears the lines at once, while the battle goes on setting itself up behind the cover and
    // announces itself, to which an opponent replies.
    const auto battle = Definitions::Find<BattleConfig>("court_strong_warrior");
    // Without an opponent nobody would reply, and the test would pass without having tried
    // anything.
    ASSERT_NE(battle->OpoonentType, NPCType::None);
    SceneSwitcher::Instance()->Switch(SceneType::Battle,
                                      [battle](Ref<SceneBase> room) { room.As<IBattleRoom>()->Init(battle); });
    ASSERT_TRUE(StepUntil([] { return Voice()->View() && !TransitionUIMgr::Instance()->IsBusy(); }));
    // Near the end of the opponent's entrance, so that the battle announces itself before the cover has closed.
    StepSeconds(0.9f);
    // Makes sure of the timing: the battle must still be setting itself up when the menu is asked
    // for.
    ASSERT_FALSE(BattleManager::Instance()->IsPlayerPhase());
    GameSceneManager::LoadScene(SceneNames::kMenu, true);
    ASSERT_TRUE(StepUntil([] { return !GameSceneManager::IsLoadPending(); }));
    EXPECT_EQ(Scene::ActiveName(), SceneNames::kMenu);
}

TEST_F(Speaker, TheThrottleLetsEveryThirdCallThrough) {
    std::string calls;
    // A true result means silence. Calls 1, 4 and 7 get through, and the two after each of them
    // are held back.
    for (int i = 0; i < 7; ++i) calls += Voice()->ShouldBreak("key", 3) ? '.' : 'S';
    EXPECT_EQ(calls, "S..S..S");
    Voice()->ClearTurnCountMap();
    // The eighth call would have been held back, so this one gets through only because the counts
    // were cleared.
    EXPECT_FALSE(Voice()->ShouldBreak("key", 3));
}

TEST_F(Speaker, TheFigureFollowsSanityAndAnEmptySeatIsSilent) {
    Seat(NPCType::Zombie);
    // One point of health is low enough for the figure to change to its other picture.
    RogueManager::Instance()->player->data->SetHealth(1);
    EXPECT_EQ(Voice()->View()->Picture()->name, "Image/Figures/Zombie_LowSan");
    Seat(NPCType::None);
    EXPECT_FALSE(Voice()->View());
    EXPECT_THAT(After(EventDefine_Game::OnBattleInit{}), IsEmpty());
}

// A battle lists the register by name, as its configuration does, and the boss says its piece as the battle begins.
TEST_F(Speaker, ABossBattleThatIsStillBeingMadeSaysSo) {
    Seat(NPCType::Boss1);
    // The boss's own greeting comes first and has its say.
    for (int i = 0; i < 3; ++i) After(EventDefine_Game::OnBattleInit{});
    // The same message without the register, so that the line further down can only come from the
    // added script.
    EXPECT_THAT(After(EventDefine_Game::OnBattleInit{}), testing::Not(testing::Contains("OnEnterUnfinishBossBattle")));
    const ComponentClass* script = ComponentClass::Find("EnterUnfinishBossFightEventRegister");
    ASSERT_TRUE(script);
    const auto battle = SceneObject::Create("Battle");
    script->AddTo(battle);
    EXPECT_THAT(After(EventDefine_Game::OnBattleInit{}), testing::Contains("OnEnterUnfinishBossBattle"));
    battle->Destroy();
    // Gives the destroyed object time to go before the message is sent again.
    game.Idle();
    EXPECT_THAT(After(EventDefine_Game::OnBattleInit{}), testing::Not(testing::Contains("OnEnterUnfinishBossBattle")));
}

TEST_F(Speaker, CountsSurviveARestartOnlyOnceTheRunIsSaved) {
    // After the restart only what was written to disk is left, so the key of the greeting tells
    // how many earlier meetings were saved.
    const auto meetAfresh = [&] {
        game.Restart();
        StartRun();
        Seat(NPCType::Boss1);
        return After(EventDefine_Game::OnBattleInit{});
    };
    EXPECT_THAT(meetAfresh(), ElementsAre("Appear0"));
    // The first meeting was never saved, so the boss greets as if for the first time again.
    EXPECT_THAT(meetAfresh(), ElementsAre("Appear0"));
    EXPECT_THAT(After(GameEventMessage::OnPlayerHurt{}), ElementsAre("OnPlayerHurt"));
    RogueManager::Instance()->SaveCurrent(SceneType::OverWorld);
    EXPECT_THAT(meetAfresh(), ElementsAre("Appear1"));
    // The remark on the first hurt was counted before the save, so it is not made a second time.
    EXPECT_THAT(After(GameEventMessage::OnPlayerHurt{}), IsEmpty());
    // The message's full name is the text under which its count is stored. Should it change,
    // counts in existing saves would no longer be found.
    EXPECT_EQ(UserSaveManager::Load()->npcDialogTriggerCounts.entries.at(0).eventCounts.at(1).eventTypeName,
              "Game.Events.GameEvent.GameEventMessage+OnPlayerHurt, Mirefold");
}

// The run save carries the counts it was written with, so that one of the two files failing, as a kill between
// their writes leaves them, loses no count: the copy written later wins at the next start.
TEST_F(Speaker, CountsOutliveEitherFileOfARunSaveFailing) {
    for (const char* failing : {UserSaveManager::SaveFileName, SaveManager::kFileName}) {
        SCOPED_TRACE(failing);
        game.Restart();
        StartRun();
        Seat(NPCType::Boss1);
        EXPECT_THAT(After(EventDefine_Game::OnBattleInit{}), ElementsAre("Appear0"));
        const std::string draft = SaveUtils::GetFilePath(failing) + ".tmp";
        // A directory in the place of the temporary file keeps that file from being opened for
        // writing, so one of the two saves fails while the other goes through.
        std::filesystem::create_directory(draft);
        RogueManager::Instance()->SaveCurrent(SceneType::OverWorld);
        // Exactly one error, which shows that the other file was written.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Save failed: ")));
        std::filesystem::remove(draft);

        game.Restart();
        StartRun();
        Seat(NPCType::Boss1);
        EXPECT_THAT(After(EventDefine_Game::OnBattleInit{}), ElementsAre("Appear1"));
        // Both copies of the counts have to go, or the second pass would not begin with "Appear0".
        UserSaveManager::Update([](UserSaveData& save) { save.npcDialogTriggerCounts = {}; });
        SaveManager::ClearCurrent();
    }
}

TEST_F(Speaker, TheBossCountsOnlyItsOwnHurts) {
    Seat(NPCType::Boss1);
    const auto hurt = [&](CardType type, int damage) {
        const auto attack = MakeShared<AttackData>();
        attack->FinalDamage = damage;
        // Sends a resolved hit on a new card of the given type, with the damage as its final
        // amount.
        return After(GameEventMessage::OnCardHurtResolved{{}, CardFactory::CreateCard(type, true), nullptr, attack});
    };
    EXPECT_THAT(hurt(CardType::NormalZombie, 1), IsEmpty());
    EXPECT_THAT(hurt(CardType::Boss1, 1), ElementsAre("OnBossHurt0"));
    // Equal answers fall together, so after twelve blows the set holds just the different
    // outcomes.
    std::set<Lines> heavy;
    for (int i = 0; i < 12; ++i) {
        EXPECT_THAT(hurt(CardType::Boss1, 20), IsEmpty());
        heavy.insert(hurt(CardType::Boss1, 21));
    }
    // A blow of 20 never draws the remark, one of 21 sometimes does and sometimes does not. The
    // empty list sorts first in the set, hence this order.
    EXPECT_THAT(heavy, ElementsAre(Lines{}, Lines{"OnBossMuchHurt"}));
}

TEST_F(Speaker, ThePirateRemarksOnHisShipOnceAnAppearance) {
    Seat(NPCType::PirateZombie);
    EXPECT_THAT(AfterAwaited<EventDefine_Game::OnBattleEndCoroutine>(), ElementsAre("OnShipAppear"));
    EXPECT_THAT(After(EventDefine_Dialog::SceneBattle::OnPirateShipBackWard{}), ElementsAre("OnShipBackWard"));
    // Eight more rounds, so that a remark which was merely held back for a few turns would show.
    for (int i = 0; i < 8; ++i) {
        EXPECT_THAT(AfterAwaited<EventDefine_Game::OnBattleEndCoroutine>(), IsEmpty());
        EXPECT_THAT(After(EventDefine_Dialog::SceneBattle::OnPirateShipBackWard{}), IsEmpty());
    }
    // Taking the seat again is a new appearance, which makes the remark due once more.
    Seat(NPCType::PirateZombie);
    EXPECT_THAT(AfterAwaited<EventDefine_Game::OnBattleEndCoroutine>(), ElementsAre("OnShipAppear"));
}

TEST_F(Speaker, OzzoMarksTheTenthVisitDespiteAStaleNameInTheSave) {
    // Empties the list of earlier warnings, so that the next check sees only those of the load.
    TakeWarnings();
    SetCount("Ozzo", "EventDefine_Dialog+SceneStart+OnEnter, Mirefold", 8);
    // The unknown name costs a warning and nothing else: the count beside it is still loaded and
    // leads to the line below.
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::EndsWith("from save: Gone+Message, Mirefold")));
    Seat(NPCType::Ozzo);
    EXPECT_THAT(AfterAwaited<EventDefine_Dialog::SceneStart::OnEnter>(), ElementsAre("OnEnter_10"));
}

} // namespace
