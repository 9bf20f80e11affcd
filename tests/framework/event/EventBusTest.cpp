/*
 * Checks the message bus, its resumable counterpart and the coroutine hooks: who hears a message,
 * in which order, and what happens when listeners fail, change the lists or raise messages
 * themselves. An Ear adds its letter to the fixture's string when called, so the string shows the
 * order. The buses are static, so the fixture empties both after each test.
 */
#include "framework/cmd/CoroutineEvent.h"
#include "framework/event/EventMgr.h"
#include "support/EngineTest.h"

namespace {

struct Ping : IEventMessage {
    int value = 0;
};

struct Ear : Tracked {
    Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Hear() { heard += letter; }
    void Double(Shared<Ping> ping) { ping->value *= 2; }
    Routine HearForThreeFrames() {
        // As part of a coroutine this runs only when the routine is started, whereas
        // HearWithoutRoutine below is a plain function and hears during the call itself.
        Hear();
        for (int i = 0; i < 3; ++i) co_await NextFrame();
    }
    Routine HearAtOnce() {
        // The co_return makes this a coroutine that ends without waiting for a frame.
        Hear();
        co_return;
    }
    Routine HearWithoutRoutine() {
        Hear();
        return nullptr;
    }

    std::string& heard;
    char letter;
};

// Answers every ping with another, inside its own dispatch.
struct Echo : Tracked {
    void Answer(Shared<Ping> ping) {
        ++heard;
        // The nested dispatch ends before this one reaches its next listener, so the later
        // listeners are called from the innermost dispatch outwards.
        EventMgr::Trigger<Ping>(ping);
    }
    int heard = 0;
};

class Events : public EngineTest {
protected:
    ~Events() override {
        EventMgr::CleanAll();
        EventMgrCoroutine::CleanAll();
    }
    std::string Take() { return std::exchange(heard, ""); }

    std::string heard;
    // Declared after the string, because each Ear keeps a reference to it.
    Shared<Ear> a = MakeShared<Ear>(heard, 'a'), b = MakeShared<Ear>(heard, 'b'), x = MakeShared<Ear>(heard, 'x');
};

TEST_F(Events, ListenersRunByPriorityThenSeniorityUntilRemovedOrGone) {
    EventMgr::AddListener<Ping>({a, &Ear::Hear});
    EventMgr::AddListener<Ping>({b, &Ear::Hear});
    EventMgr::AddListener<Ping>({x, &Ear::Hear}, 100);
    EventMgr::AddListener<Ping>({a, &Ear::Hear}, -1);
    EventMgr::Trigger<Ping>();
    // "x" comes first by priority 100, then "a" and "b" at 0 in the order they were added, then
    // the second entry of "a" at -1.
    EXPECT_EQ(Take(), "xaba");

    EventMgr::RemoveListener<Ping>({a, &Ear::Hear});
    // The bus does not keep a listener's object alive, so dropping the last reference silences
    // "x". The removal above took out both entries of "a".
    x = nullptr;
    EventMgr::Trigger<Ping>();
    EXPECT_EQ(Take(), "b");
}

struct Pong : IEventMessage {};

// Opens the bus's lists to read the registration numbers.
struct OpenBus : EventMgr {
    template <class T>
    static std::vector<std::int64_t> Orders() {
        std::vector<std::int64_t> orders;
        for (const auto& entry : ListenersOf<T>().Snapshot()) orders.push_back(entry.Order);
        return orders;
    }
    // Needs at least one registered catch-all, as it reads the last entry.
    static std::int64_t LastCatchAllOrder() { return CatchAlls().Snapshot().back().Order; }
};

TEST_F(Events, OneRegistrationCountServesTheWholeBusAndInitRestartsIt) {
    EventMgr::AddListener<Ping>({a, &Ear::Hear});
    EventMgr::Init();
    EventMgr::AddListener<Ping>({a, &Ear::Hear});
    EventMgr::AddExtraTrigger([](MessageType, Shared<IEventMessage>) {});
    EventMgr::AddListener<Pong>({b, &Ear::Hear});
    EventMgr::AddListener<Ping>({b, &Ear::Hear});
    // Init() has emptied the lists and set the count back, so the four registrations get 0 to 3
    // across both types and the catch-all.
    EXPECT_THAT(OpenBus::Orders<Ping>(), testing::ElementsAre(0, 3));
    EXPECT_EQ(OpenBus::LastCatchAllOrder(), 1);
    EXPECT_THAT(OpenBus::Orders<Pong>(), testing::ElementsAre(2));

    EventMgr::CleanAll();
    EventMgr::AddListener<Pong>({b, &Ear::Hear});
    // Unlike Init(), CleanAll() leaves the count running, so the next number is 4.
    EXPECT_THAT(OpenBus::Orders<Pong>(), testing::ElementsAre(4));
}

TEST_F(Events, AFailingListenerEndsAloneAndTheSenderReadsBackChanges) {
    EventMgr::AddListener<Ping>([] { throw std::runtime_error("deaf"); });
    EventMgr::AddListener<Ping>({a, &Ear::Double});
    EXPECT_EQ(EventMgr::Trigger(Ping{.value = 4})->value, 8);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("deaf")));
}

TEST_F(Events, TypedListenersAreFixedOnceTheCatchAllsHaveRun) {
    EventMgr::AddListener<Ping>([this] {
        EventMgr::RemoveListener<Ping>({a, &Ear::Hear});
        EventMgr::AddListener<Ping>({b, &Ear::Hear});
    });
    EventMgr::AddExtraTrigger([this](MessageType type, Shared<IEventMessage> message) {
        // A message triggered without contents arrives as null. The catch-all runs first, so the
        // "a" it adds is still in time for this dispatch.
        if (type == MessageType::Of<Ping>() && !message) EventMgr::AddListener<Ping>({a, &Ear::Hear});
    });
    EventMgr::Trigger<Ping>();
    // The first typed listener removed "a" and added "b", but the list for this dispatch was
    // already fixed.
    EXPECT_EQ(Take(), "a");
}

TEST_F(Events, ResumableListenersPlayOneAfterAnother) {
    EventMgrCoroutine::AddExtraTrigger({x, &Ear::HearWithoutRoutine});
    EventMgrCoroutine::AddListener<Ping>({a, &Ear::HearForThreeFrames});
    Routine dispatch = EventMgrCoroutine::Trigger<Ping>();
    // Still in time: triggering only makes the routine, and the listeners are gathered once it
    // runs.
    EventMgrCoroutine::AddListener<Ping>({b, &Ear::HearForThreeFrames});
    EXPECT_EQ(heard, "");

    const RoutineHandle running = Start(std::move(dispatch));
    Step(2);
    EXPECT_EQ(heard, "xa");
    // "a" takes frames 1 to 3 and "b" frames 4 to 6, while "x" adds none. After five frames "b" is
    // therefore still playing, and the sixth ends the dispatch.
    Step(3);
    EXPECT_EQ(heard, "xab");
    EXPECT_TRUE(running);
    Step();
    EXPECT_FALSE(running);
}

TEST_F(Events, AChainOfListenersRaisingMessagesIsCutAtItsDepthOnceADispatch) {
    const auto echo = MakeShared<Echo>();
    EventMgr::AddListener<Ping>({echo, &Echo::Answer});
    EventMgr::AddListener<Ping>({a, &Ear::Hear});
    for (int dispatch = 1; dispatch <= 2; ++dispatch) {
        EventMgr::Trigger(Ping{});
        // The count grows over both rounds; reaching the full depth again shows that the first
        // chain left no depth behind. The one dispatch beyond the limit is refused and reported.
        EXPECT_EQ(echo->heard, dispatch * EventMgr::kDeepestDispatch);
        EXPECT_EQ(Take(), std::string(EventMgr::kDeepestDispatch, 'a')) << "every dispatch that was let through ends";
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Ping")));
    }
}

TEST_F(Events, AHookListenerAddedAgainKeepsItsSeniority) {
    PrioritizedCoroutineEvent<int> hook;
    hook.AddListener({a, &Ear::HearAtOnce}, 0);
    hook.AddListener({b, &Ear::HearAtOnce}, 0);
    hook.AddListener({x, &Ear::HearAtOnce}, 5);
    for (const auto& [priority, order] : {std::pair{0, "xab"}, {5, "axb"}, {-1, "xba"}}) {
        // Moves the existing entry to the new priority and adds no second one. At 5 it ties with
        // "x" and goes first, because it was added earlier.
        hook.AddListener({a, &Ear::HearAtOnce}, priority);
        Start(hook.Invoke(0));
        EXPECT_EQ(Take(), order);
    }
}

TEST_F(Events, AHookListenerWithoutRoutineCostsAFrameAndTheHookMayDieMeanwhile) {
    {
        CoroutineEvent<> hook;
        hook.AddListener({a, &Ear::HearWithoutRoutine});
        hook.AddListener({b, &Ear::HearAtOnce});
        // Adding the same listener again without a priority changes nothing: "a" is heard once.
        hook.AddListener({a, &Ear::HearWithoutRoutine});
        // The routine waits a frame after the first listener, and the hook is destroyed by then.
        // "b" is still heard, so the rest of the run must not need the hook.
        Start(hook.Invoke());
    }
    EXPECT_EQ(heard, "a");
    Step();
    EXPECT_EQ(heard, "ab");
}

} // namespace
