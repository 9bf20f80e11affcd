/*
 * Exercises scene loading and the services around it: screen cover, input handles, delays, music,
 * positional effects and the object pool. Two scenes share one builder, and the fixture loads the
 * first before each test. Tests then advance engine time in known amounts and check the state
 * between the stages of a fade or load. A load asked for with true goes through the cover, which
 * runs the switch as its action halfway through; one asked for with false does without it.
 */
#include "game/services/SceneServices.h"

#include "engine/core/Time.h"
#include "game/services/GameManager.h"
#include "game/services/GameSceneManager.h"
#include "game/services/ObjectPool.h"
#include "game/services/input/MyInput.h"
#include "game/services/sound/Audio3DManager.h"
#include "game/services/sound/MusicManager.h"
#include "support/EngineTest.h"

namespace {

struct Cover : Component, IScreenCover {
    bool IsBusy() const override { return running.IsRunning(); }
    void FadeTransition(Action action, float) override {
        // A request made while a fade runs is dropped together with its action, so a caller has to
        // wait until the cover is free.
        if (!IsBusy()) running = StartRoutine(Play(std::move(action)));
    }
    Routine Play(Action action) {
        co_await Seconds(0.5f);
        action();
        co_await Seconds(0.5f);
    }

    RoutineHandle running;
};

class SceneServices : public EngineTest {
protected:
    SceneServices() {
        for (const char* name : {"First", "Second"}) Scene::Register(name, BuildSceneServices);
        GameSceneManager::LoadScene("First", false);
        // The load takes effect during a step, so the services can be relied on only after this
        // one.
        Step();
    }
    static Ref<AudioSource> Music() { return MusicManager::Instance()->Object()->Get<AudioSource>(); }
    static auto Effects() { return Audio3DManager::Instance()->Object()->GetAllInChildren<AudioSource>(); }
};

TEST_F(SceneServices, ALoadWaitsForTheCoverBeforeItResetsAnythingAndASecondIsIgnored) {
    const auto cover = GameManager::Instance()->Object()->Add<Cover>();
    GameSceneManager::SetCover(cover);
    // The cover is kept busy for the first second, so the load requested below cannot start its
    // own fade yet.
    cover->FadeTransition(nullptr, 1);
    MyInput::Handle("Death");
    GameSceneManager::LoadScene("Second", true);
    GameSceneManager::LoadScene("First", false);
    StepSeconds(0.9f);
    // At 0.9 seconds the first fade is still running and the handle is still held: waiting must
    // not reset anything.
    EXPECT_FALSE(MyInput::IsEnabled());
    StepSeconds(0.3f);
    // At 1.2 seconds the load has the cover and has cleared the handles, but its action is due
    // only at about 1.5, so the old scene is still active.
    EXPECT_TRUE(MyInput::IsEnabled());
    EXPECT_EQ(Scene::ActiveName(), "First");

    // Taken between the first reset and the switch, this handle would block the new scene for good
    // if the switch did not clear handles again.
    MyInput::Handle("TakenWhileTheCoverCloses");
    StepSeconds(2);
    EXPECT_EQ(Scene::ActiveName(), "Second");
    EXPECT_TRUE(MyInput::IsEnabled());
    EXPECT_FALSE(GameSceneManager::IsLoadPending());
}

TEST_F(SceneServices, ALoadBehindTheCoverFadesTheMusicOutOnlyOnce) {
    const auto cover = GameManager::Instance()->Object()->Add<Cover>();
    GameSceneManager::SetCover(cover);
    MusicManager::Instance()->PlayMusic("Music/Map");
    StepSeconds(3);
    GameSceneManager::LoadScene("Second", true);
    // If the switch, half a second in, started the fade afresh, the music would still be playing
    // at this point.
    StepSeconds(MusicManager::Instance()->fadeDuration + 0.1f);
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_EQ(Scene::ActiveName(), "Second");
}

TEST_F(SceneServices, DelaysOutliveTheSceneUnlessTheirOwnerDoesNot) {
    std::string done;
    const auto room = SceneObject::Create("Room");
    // The first delay has no owner; the second is tied to an object that goes with its scene.
    GameManager::Instance()->Delay(1, [&] { done += "free"; });
    GameManager::Instance()->Delay(1, {room, [&] { done += "owned"; }});
    Time::SetScale(0);
    StepSeconds(2);
    // Two seconds pass with time stopped, and neither one-second delay runs down.
    EXPECT_EQ(done, "");
    GameSceneManager::LoadScene("Second", false);
    // Nothing here sets the scale back, so the delay can finish only because the load restores it.
    StepSeconds(1.1f);
    EXPECT_EQ(done, "free");
}

TEST_F(SceneServices, MusicResumesWhereItWasLeftUntilASceneLoad) {
    const auto music = MusicManager::Instance();
    music->PlayMusic("Music/Map");
    StepSeconds(5);
    music->PlayMusic("Music/Store");
    StepSeconds(4);
    EXPECT_EQ(Music()->clip->Name(), "Music/Store");
    music->PlayMusic("Music/Map");
    StepSeconds(2.5f);
    // A track started over could be at most 2.5 seconds in; about 6 shows that it continued from
    // near the 5 seconds reached earlier.
    EXPECT_NEAR(Music()->PlayPosition(), 6, 0.1);

    music->SetPitch(0.2f, 0);
    // Reloading the same scene keeps the music playing but resets its pitch, while loading another
    // scene stops it and forgets the resume points.
    GameSceneManager::ReloadCurrentScene(false);
    StepSeconds(2);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(Music()->pitch, 1);
    GameSceneManager::LoadScene("Second", false);
    StepSeconds(2);
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_EQ(music->GetResumeTime(AudioClip::Load("Music/Map")), 0);
}

TEST_F(SceneServices, MusicAskedForWhileItFadesOutPlays) {
    const auto music = MusicManager::Instance();
    music->PlayMusic("Music/Map");
    // The two ways to fade a track out: stopping it, and switching to another track.
    for (const Action& fadeOut :
         {Action([&] { music->StopMusic(); }), Action([&] { music->PlayMusic("Music/Store"); })}) {
        StepSeconds(2);
        fadeOut();
        StepSeconds(0.5f);
        // Half a second into the fade, this request must cancel the pending stop or switch and
        // bring the volume back to full.
        music->PlayMusic("Music/Map");
        StepSeconds(4);
        EXPECT_TRUE(Music()->IsPlaying());
        EXPECT_EQ(Music()->clip->Name(), "Music/Map");
        EXPECT_EQ(Music()->volume, 1);
    }
}

TEST_F(SceneServices, APitchBendWithoutADurationOfItsOwnTakesTheManagers) {
    const auto music = MusicManager::Instance();
    EXPECT_EQ(music->pitchTransitionDuration, 1.2f);
    music->PlayMusic("Music/Map");
    struct Case {
        std::function<void()> bend;
        float seconds;
    };
    // A missing, negative or NaN duration falls back to the manager's own, while zero is a real
    // duration and means at once. Order matters: the fourth case changes the manager's duration
    // for good, so the cases that expect 1.2 come before it.
    const Case cases[] = {
        {[&] { music->SetPitch(0); }, 1.2f},
        {[&] { music->SetPitch(0, -3); }, 1.2f},
        {[&] { music->SetPitch(0, std::numeric_limits<float>::quiet_NaN()); }, 1.2f},
        {[&] {
             music->pitchTransitionDuration = 2;
             music->SetPitch(0);
         },
         2},
        {[&] { music->SetPitch(0, 0.6f); }, 0.6f},
        {[&] { music->SetPitch(0, 0); }, 0},
    };
    for (const auto& [bend, seconds] : cases) {
        SCOPED_TRACE(seconds);
        Music()->pitch = 1;
        bend();
        // The target is never below the least pitch that still plays.
        if (seconds > 0) {
            StepSeconds(seconds / 2);
            // Halfway through, the pitch is midway between 1 and the minimum, so the bend is
            // linear.
            EXPECT_NEAR(Music()->pitch, std::lerp(1, Audio::kMinPitch, 0.5f), 0.02f);
        }
        // The extra 0.05 seconds carries the bend past its end despite the size of a step.
        StepSeconds(seconds / 2 + 0.05f);
        EXPECT_EQ(Music()->pitch, Audio::kMinPitch);
    }
}

TEST_F(SceneServices, EffectSourcesAreReusedAndOneMayGoWithItsTarget) {
    const auto sounds = Audio3DManager::Instance();
    const auto target = SceneObject::Create("Target");
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 11; ++i) sounds->PlayOrderedAtPosition("Electricity", Vec3(0));
        // The count is still 11 in the second round, so sources that have finished are used again.
        EXPECT_EQ(Effects().size(), 11);
        // Ordered playback moves on through the set, so neighbouring sources get different clips.
        EXPECT_NE(Effects()[0]->clip, Effects()[1]->clip);
        StepSeconds(5);
    }
    // An unknown set adds no source, which the final count relies on.
    sounds->PlayAtPosition("NoSuchSet", Vec3(0));
    sounds->PlayAttached("Electricity", target);
    target->Destroy();
    StepSeconds(5);
    // The attached sound took one of the 11 idle sources, and that one was destroyed with its
    // target.
    EXPECT_EQ(Effects().size(), 10);

    // Ten is full volume: 5 gives 20·log10(0.5) = -6.02 dB, 0 gives the floor of -80, and 15 is
    // held at full.
    for (const auto& [setting, decibels] : {std::pair{5, -6.02}, {0, -80.0}, {15, 0.0}}) {
        sounds->SetVolume(setting);
        EXPECT_NEAR(Audio::Decibels(AudioGroup::Effects), decibels, 0.01);
    }
}

TEST_F(SceneServices, ThePoolHandsBackTheOldestAndIsEmptiedByASceneLoad) {
    const ObjectTemplate coin{"Coin", [](const Ref<SceneObject>&) {}};
    ObjectPool* pool = ObjectPool::Instance();
    const auto first = pool->GetObject(coin);
    const auto second = pool->GetObject(coin);
    // The second coin goes back first, so it has waited longest and must come out first.
    pool->PushObject(second);
    pool->PushObject(first);
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(pool->GetObject(coin), second);
    EXPECT_TRUE(second->IsActiveSelf());

    GameSceneManager::LoadScene("Second", false);
    Step();
    // The first coin was still pooled when the scene changed. The same pool then has to build a
    // new coin under a new parent instead of handing out the old one.
    EXPECT_EQ(pool->GetObject(coin)->Parent()->name, "CoinPool");
}

} // namespace
