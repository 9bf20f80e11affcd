/*
 * Checks how routines run by the notes they leave. Small coroutines append lines to a trace, each
 * test starts them, steps frames by hand and compares the order of the lines. The free coroutines
 * below the fixture spin, recurse or fail, so their tests also take the logged errors and look for
 * the coroutine's name in them. Several routines write through pointers to a test's locals, so
 * they must have ended or been stopped before those locals go.
 */
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Routines : public EngineTest {
protected:
    // Takes its text by value, as the routines below do: the body begins after the call that made
    // it has returned, when a reference to a temporary would already dangle.
    Routine Note(std::string text) {
        trace.push_back(text);
        co_return;
    }
    Routine NoteAfter(Wait wait, std::string text) {
        co_await std::move(wait);
        trace.push_back(text);
    }
    Routine Hold(std::string name, Routine inner) {
        // Runs when the coroutine's frame goes, whether its end was reached or it was stopped at
        // the wait. So "released" without "finished" marks a stop. It may read name, since a
        // coroutine's parameters outlive its locals.
        const ScopeExit release([&] { trace.push_back("released " + name); });
        co_await std::move(inner);
        trace.push_back("finished " + name);
    }

    // Shared by the routines of one test and not cleared by them; a test that loops over cases
    // clears it or counts on the lines adding up.
    std::vector<std::string> trace;
};

struct Mayfly : Component {
    Routine DestroyOwnHost(std::vector<std::string>* trace) {
        Object()->Destroy();
        // Read after Destroy: the object must still be there until the routine suspends. The wait
        // below is where it ends, so the last line must not be noted.
        trace->push_back(Object()->name);
        co_await NextFrame();
        trace->push_back("outlived its host");
    }
    Routine StopItself(std::vector<std::string>* trace) {
        const std::string local = "its frame is still there after the stop";
        // Stopping from within must not free the frame that is running, or local would be gone by
        // the next line.
        StopAllRoutines();
        trace->push_back(local);
        co_await NextFrame();
        trace->push_back("went on");
    }
};

struct Counter : Tracked {
    // Reads the member only after the wait, by which time the caller may have dropped its own
    // reference to the object.
    Routine CountLater(int* result) {
        co_await NextFrame();
        *result = value;
    }
    int value = 7;
};

// Chains that would never wait, each in its own way. They count their trips, and the test stops them.
Routine SpinThroughChildren(int* trips) {
    const auto child = []() -> Routine { co_return; };
    for (;;) {
        co_await child();
        ++*trips;
    }
}

Routine SpinThroughNoRoutine(int* trips) {
    for (;;) {
        co_await Routine();
        ++*trips;
    }
}

Routine SpinThroughAHeldCondition(int* trips) {
    for (;;) {
        co_await Until([] { return true; });
        ++*trips;
    }
}

// Far past what any stack could hold.
constexpr int kEndless = 1 << 30;

// Each relay starts the next one, which runs at once inside it.
Routine RelayOnwards(int* trips) {
    // The count rises before the next start, so it tells how many relays have begun, whether or
    // not they have ended.
    if (++*trips < kEndless) RoutineScheduler::Start(RelayOnwards(trips), [](RoutineHandle) {});
    co_return;
}

Routine DiveDeeper(int* trips) {
    if (++*trips < kEndless) co_await DiveDeeper(trips);
}

Routine UseNone() {
    Ref<SceneObject>()->Destroy();
    co_return;
}

Routine AwaitNone(int calmChecks) {
    // The counter lives in the condition and falls with each check. Given 2, the checks see 2 and
    // 1 and answer false, and the third sees 0 and fails; given 0, the first check fails.
    co_await Until([calmChecks]() mutable {
        if (calmChecks-- == 0) Ref<SceneObject>()->Destroy();
        return false;
    });
}

TEST_F(Routines, AreLazyAndChildrenCostNoFrame) {
    Routine routine = Hold("outer", Hold("inner", Note("body")));
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(Start(std::move(routine)).IsRunning());
    EXPECT_THAT(trace, ElementsAre("body", "finished inner", "released inner", "finished outer", "released outer"));
}

TEST_F(Routines, NoRoutineDiffersFromAnEmptyOneAndIsSkipped) {
    EXPECT_FALSE(Routine());
    EXPECT_TRUE(Note(""));
    Start(Hold("a", nullptr));
    EXPECT_THAT(trace, ElementsAre("finished a", "released a"));
}

// At half speed, half a scaled second lasts a whole real one. The real wait is over by frame 59,
// while the scaled one ends just at frame 60. Even a wait of zero seconds does not run on within
// Start.
TEST_F(Routines, WaitsFollowTheirOwnClocks) {
    bool open = false;
    Time::SetScale(0.5f);
    Start(NoteAfter(Seconds(0), "zero"));
    Start(NoteAfter(Seconds(0.5f), "scaled"));
    Start(NoteAfter(RealSeconds(0.5f), "real"));
    Start(NoteAfter(Until([&] { return open; }), "condition"));
    EXPECT_TRUE(trace.empty());
    Step(29);
    EXPECT_THAT(trace, ElementsAre("zero"));
    Step(30);
    EXPECT_THAT(trace, ElementsAre("zero", "real"));
    open = true;
    Step();
    EXPECT_THAT(trace, ElementsAre("zero", "real", "scaled", "condition"));
}

TEST_F(Routines, StoppingUnwindsFromTheInsideOut) {
    const std::function<void(Ref<Component>, RoutineHandle)> waysToStop[] = {
        [](auto, auto routine) { routine.Stop(); },
        [](auto host, auto) { host->Object()->Destroy(); },
        [](auto host, auto) { host->DestroyComponent(); },
        [](auto host, auto) { host->Object()->SetActive(false); },
    };
    for (const auto& stop : waysToStop) {
        trace.clear();
        const auto host = SceneObject::Create("Host")->Add<Component>();
        stop(host, host->StartRoutine(Hold("outer", Hold("inner", NoteAfter(Seconds(1), "late")))));
        // Longer than the one second that the innermost routine waits, so one that had survived
        // its stop would have noted "late".
        StepSeconds(2);
        EXPECT_THAT(trace, ElementsAre("released inner", "released outer"));
    }
}

TEST_F(Routines, MayDestroyTheirHostOrStopThemselves) {
    const auto mayfly = SceneObject::Create("Mayfly")->Add<Mayfly>();
    mayfly->StartRoutine(mayfly->StopItself(&trace));
    const auto doomed = SceneObject::Create("Doomed")->Add<Mayfly>();
    // Host and notes are parameters, so the coroutine's frame keeps its own copies of them. The
    // host is destroyed here from an awaited child in the middle of a frame, and the waiting
    // parent has to go with it.
    const auto destroyInFrame = [](Ref<Mayfly> host, std::vector<std::string>* notes) -> Routine {
        co_await NextFrame();
        co_await host->DestroyOwnHost(notes);
    };
    doomed->StartRoutine(destroyInFrame(doomed, &trace));
    Step(3);
    EXPECT_FALSE(doomed);
    EXPECT_THAT(trace, ElementsAre("its frame is still there after the stop", "Doomed"));
}

TEST_F(Routines, KeepTheirOwnerAliveUntilTheyEnd) {
    int result = 0;
    auto counter = MakeShared<Counter>();
    const Ref<Counter> weak = counter;
    Start(counter->CountLater(&result));
    counter.reset();
    // The test's own reference is gone, so the waiting routine alone keeps the counter alive,
    // until it ends in the next frame.
    EXPECT_TRUE(weak);
    Step();
    EXPECT_EQ(result, 7);
    EXPECT_FALSE(weak);
}

TEST_F(Routines, AChainThatNeverWaitsGoesOnFrameByFrameAndIsNamedOnce) {
    const std::pair<std::string, Routine (*)(int*)> spins[] = {
        {"SpinThroughChildren", SpinThroughChildren},
        {"SpinThroughNoRoutine", SpinThroughNoRoutine},
        {"SpinThroughAHeldCondition", SpinThroughAHeldCondition},
    };
    for (const auto& [name, spin] : spins) {
        int trips = 0;
        const RoutineHandle spinning = Start(spin(&trips));
        // Started, it runs a frame's worth and hands back; the other routines of the frame still run.
        EXPECT_GT(trips, RoutineScheduler::kMostSteps / 2) << name;
        EXPECT_LE(trips, RoutineScheduler::kMostSteps) << name;
        bool neighbourRan = false;
        Start(NoteAfter(NextFrame(), "neighbour"));
        // The pointer is passed, not captured: this closure is a temporary that dies with the
        // statement, while the coroutine reads ran a frame later.
        Start([](bool* ran) -> Routine {
            co_await NextFrame();
            *ran = true;
        }(&neighbourRan));
        const int firstFrame = trips;
        Step(2);
        // A few steps a frame from now on, since its trips may grow dearer.
        EXPECT_GT(trips, firstFrame + 1) << name << " goes on in the next frames";
        EXPECT_LT(trips, firstFrame + RoutineScheduler::kMostSteps / 10) << name;
        EXPECT_TRUE(neighbourRan) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
        // The spinning routine writes to trips, which ends with this pass of the loop, so it has
        // to be stopped first.
        spinning.Stop();
        Step();
    }
    EXPECT_THAT(trace, ElementsAre("neighbour", "neighbour", "neighbour"));
}

TEST_F(Routines, StartsNestedPastTheStackAndChainsPastTheHeapAreHeldBack) {
    int relays = 0;
    Start(RelayOnwards(&relays));
    // The relay past the limit is held, not dropped: each frame adds one more full nest, yet the
    // two nests together log one error.
    EXPECT_EQ(relays, RoutineScheduler::kMostNested);
    Step();
    EXPECT_EQ(relays, 2 * RoutineScheduler::kMostNested) << "the held relay begins in the next frame";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RelayOnwards")));
    // Another relay is still held and would go on counting and logging errors into the second
    // half.
    RoutineScheduler::StopAll();

    int dives = 0;
    const RoutineHandle diving = Start(DiveDeeper(&dives));
    EXPECT_EQ(dives, RoutineScheduler::kDeepestChain + 1) << "the first and those below it";
    EXPECT_FALSE(diving.IsRunning()) << "the deepest child is not run, and the chain unwinds";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DiveDeeper")));
}

TEST_F(Routines, AFailureEndsThatRoutineAloneAndNamesIt) {
    const std::pair<std::string, std::function<Routine()>> failures[] = {
        {"UseNone", UseNone},
        {"AwaitNone", [] { return AwaitNone(0); }},
        {"AwaitNone", [] { return AwaitNone(2); }},
    };
    for (const auto& [name, fail] : failures) {
        trace.clear();
        // The failing child is awaited by a healthy parent, which must carry on to "finished" as
        // if the child had simply ended.
        Start(Hold("parent", fail()));
        Step(3);
        EXPECT_THAT(trace, ElementsAre("finished parent", "released parent")) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("destroyed SceneObject"), HasSubstr(name))));
    }
}

} // namespace
