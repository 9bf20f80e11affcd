#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Routines : public EngineTest {
protected:
    Routine Note(std::string text) {
        trace.push_back(text);
        co_return;
    }
    Routine NoteAfter(Wait wait, std::string text) {
        co_await std::move(wait);
        trace.push_back(text);
    }
    Routine Hold(std::string name, Routine inner) {
        const ScopeExit release([&] { trace.push_back("released " + name); });
        co_await std::move(inner);
        trace.push_back("finished " + name);
    }

    std::vector<std::string> trace;
};

struct Mayfly : Component {
    Routine DestroyOwnHost(std::vector<std::string>* trace) {
        Object()->Destroy();
        trace->push_back(Object()->name);
        co_await NextFrame();
        trace->push_back("outlived its host");
    }
    Routine StopItself(std::vector<std::string>* trace) {
        const std::string local = "its frame is still there after the stop";
        StopAllRoutines();
        trace->push_back(local);
        co_await NextFrame();
        trace->push_back("went on");
    }
};

struct Counter : Tracked {
    Routine CountLater(int* result) {
        co_await NextFrame();
        *result = value;
    }
    int value = 7;
};

Routine UseNone() {
    Ref<SceneObject>()->Destroy();
    co_return;
}

Routine AwaitNone(int calmChecks) {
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
        StepSeconds(2);
        EXPECT_THAT(trace, ElementsAre("released inner", "released outer"));
    }
}

TEST_F(Routines, MayDestroyTheirHostOrStopThemselves) {
    const auto mayfly = SceneObject::Create("Mayfly")->Add<Mayfly>();
    mayfly->StartRoutine(mayfly->StopItself(&trace));
    const auto doomed = SceneObject::Create("Doomed")->Add<Mayfly>();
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
    EXPECT_TRUE(weak);
    Step();
    EXPECT_EQ(result, 7);
    EXPECT_FALSE(weak);
}

TEST_F(Routines, AFailureEndsThatRoutineAloneAndNamesIt) {
    const std::pair<std::string, std::function<Routine()>> failures[] = {
        {"UseNone", UseNone},
        {"AwaitNone", [] { return AwaitNone(0); }},
        {"AwaitNone", [] { return AwaitNone(2); }},
    };
    for (const auto& [name, fail] : failures) {
        trace.clear();
        Start(Hold("parent", fail()));
        Step(3);
        EXPECT_THAT(trace, ElementsAre("finished parent", "released parent")) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("destroyed SceneObject"), HasSubstr(name))));
    }
}

} // namespace
