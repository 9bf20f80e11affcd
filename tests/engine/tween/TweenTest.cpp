/*
 * Steps the clock and compares an object's position and scale with the values its tweens should
 * have reached. A tween runs from the moment it is created, so a test makes one, lets time pass
 * and reads X(). Sequences, loops, shakes and animator states are then checked as combinations of
 * such tweens on the fixture's single object.
 */
#include "engine/core/Time.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"

namespace {

class Tweens : public EngineTest {
protected:
    float X() const { return object->LocalPosition().x; }
    Tween SlideTo(float x, float seconds) const { return TweenLocalMove(object, {x, 0, 0}, seconds); }
    // Takes the tween by value, so the handle lives in the routine for as long as the wait lasts.
    static Routine Await(Tween tween) { co_await tween; }

    Ref<SceneObject> object = SceneObject::Create("Object");
};

TEST_F(Tweens, EaseOutByDefaultOnTheScaledClock) {
    Time::SetScale(2);
    SlideTo(4, 2);
    StepSeconds(0.5f);
    // Half a real second is one scaled second, half of the tween. Easing out gives 1 - 0.5 * 0.5 =
    // 0.75 of the way to 4.
    EXPECT_NEAR(X(), 3, 1e-4);
    StepSeconds(0.5f);
    EXPECT_EQ(X(), 4);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(Tweens, TheNewerWinsAndTheOlderStillCallsBack) {
    bool completed = false;
    SlideTo(100, 2).OnComplete([&] { completed = true; });
    StepSeconds(0.5f);
    SlideTo(-1, 0.5f);
    // Runs past the older tween's end at 2 seconds: it calls back there but no longer moves the
    // object to 100.
    StepSeconds(2);
    EXPECT_EQ(X(), -1);
    EXPECT_TRUE(completed);
}

TEST_F(Tweens, AWaitEndsWhenTheTweenIsKilledOrItsTargetDestroyed) {
    const RoutineHandle killed = Start(Await(SlideTo(1, 5).OnComplete([] { FAIL(); })));
    Step();
    // Comes before the second tween is created, so it ends only the first. A kill is no
    // completion, hence FAIL() in the callbacks.
    Tween::KillAll(object);
    const RoutineHandle orphaned = Start(Await(SlideTo(1, 5).OnComplete([] { FAIL(); })));
    Step();
    EXPECT_FALSE(killed);
    EXPECT_TRUE(orphaned);
    object->Destroy();
    Step(2);
    EXPECT_FALSE(orphaned);
}

TEST_F(Tweens, ASequencePlaysItsPartsInOrderEvenInsideOneFrame) {
    std::vector<float> seen;
    const Action look = [&] { seen.push_back(X()); };
    const Tween sequence = Tween::Sequence(object)
                               .Append(SlideTo(1, 1))
                               .Join(TweenScale(object, 3, 2))
                               .AppendCallback(look)
                               .AppendInterval(1)
                               .Append(SlideTo(5, 1).SetEase(Ease::Linear))
                               .AppendCallback(look);
    // The joined scaling outlasts the slide, so the first callback stands at 2; the interval and
    // the second slide add 1 each.
    EXPECT_EQ(sequence.Duration(), 4);
    sequence.Complete();
    // Even when all is completed at once, each callback sees the position its own step left
    // behind.
    EXPECT_THAT(seen, testing::ElementsAre(1, 5));
    EXPECT_EQ(object->LocalScale(), Vec3(3));
}

TEST_F(Tweens, LoopsRestartOrSwingBack) {
    const Tween swing = SlideTo(1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    StepSeconds(1.75f);
    // The second pass runs backwards and is 0.75 done, which leaves 0.25; completing ends it at
    // the start, 0.
    EXPECT_NEAR(X(), 0.25f, 1e-4);
    swing.Complete();
    EXPECT_EQ(X(), 0);

    int passes = 0;
    Tween::Sequence(object)
        .Append(SlideTo(1, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++passes; })
        .SetLoops(Tween::kForever);
    StepSeconds(3.5f);
    EXPECT_EQ(passes, 3);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
}

TEST_F(Tweens, OverlappingShakesLeaveNoTraceEvenWhenKilled) {
    ShakePosition(object, 1, Vec3(1));
    StepSeconds(0.25f);
    const Tween punch = PunchPosition(object, Vec3(1), 5);
    SlideTo(2, 0.25f);
    StepSeconds(1.03f);
    // The shake and the slide are over and only the punch still swings, as an offset on top of the
    // slide's 2. Killing it must take exactly that offset away.
    EXPECT_NE(X(), 2);
    punch.Kill();
    EXPECT_EQ(object->LocalPosition(), Vec3(2, 0, 0));
}

TEST_F(Tweens, AnAnimationStateReplacesTheLastAndLeadsToItsNext) {
    const auto animator = object->Add<Animator>();
    animator->AddState("Idle", [] { return Tween(); });
    animator->AddState("Enter", [this] { return SlideTo(1, 1); }, "Idle");
    animator->AddState("Grow", [this] { return TweenScale(object, 9, 1); });
    animator->Play("Grow");
    // Stops the tween of "Grow" before it has moved anything, so the scale stays 1.
    animator->Play("Enter");
    StepSeconds(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

// The elastic of a swing of its own is the standard one at amplitude 1 and period 0.3; a higher amplitude swings
// further past the end, and both still start at 0 and end at 1.
TEST(Eases, AnElasticOfItsOwnSwing) {
    for (const float t : {0.05f, 0.1f, 0.2f, 0.35f, 0.5f, 0.8f}) {
        EXPECT_NEAR(OutElastic(t, 1, 0.3f), Evaluate(Ease::OutElastic, t), 1e-5) << t;
    }
    float highest = 0;
    float highestStandard = 0;
    for (float t = 0; t <= 1; t += 0.01f) {
        highest = std::max(highest, OutElastic(t, 1.1f, 0.35f));
        highestStandard = std::max(highestStandard, Evaluate(Ease::OutElastic, t));
    }
    EXPECT_GT(highest, highestStandard);
    // Compared exactly, because a tween must land on its target and not just near it.
    for (const float end : {0.f, 1.f}) EXPECT_EQ(OutElastic(end, 1.1f, 0.35f), end);
}

} // namespace
