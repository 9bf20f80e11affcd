/*
 * Checks how callbacks compare, how they hold their owner, and how a signal calls them. Equality
 * matters because a signal finds the listener to remove by comparing it with a callback built
 * anew. The later tests change owners or listeners from inside a running dispatch.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Callbacks = EngineTest;
using Listener = Callback<void(int)>;

struct Tally : Tracked {
    void Add(int amount) { total += amount; }
    // Takes no argument, yet can serve as a Listener, which is called with an int.
    void Bump() { ++total; }
    int total = 0;
};
struct SpecialTally : Tally {};

void Ignore(int) {}

// Each interface's first method lies in the same place of its own table.
struct Hearing {
    virtual ~Hearing() = default;
    virtual void Hear(int) = 0;
};
struct Seeing {
    virtual ~Seeing() = default;
    virtual void See(int) = 0;
};
struct Watchman final : Tracked, Hearing, Seeing {
    void Hear(int) override { notes.emplace_back("heard"); }
    void See(int) override { notes.emplace_back("saw"); }
    std::vector<std::string> notes;
};

TEST_F(Callbacks, AreEqualByObjectAndMethodHoweverTheyWereMade) {
    const auto tally = MakeShared<SpecialTally>();
    Tally other;
    const Listener add(tally, &SpecialTally::Add);
    // The same object held through its base class still gives an equal callback.
    EXPECT_EQ(add, Listener(Ref<Tally>(tally), &Tally::Add));
    EXPECT_NE(add, Listener(tally, &Tally::Bump));
    EXPECT_NE(add, Listener(&other, &Tally::Add));
    EXPECT_EQ(Listener(&Ignore), Listener(Ignore));

    const auto lambda = [] {};
    // A lambda has no method to compare, so a callback made from one equals its own copies but not
    // a second callback made from the same lambda.
    const Listener once(lambda);
    EXPECT_EQ(once, Listener(once));
    EXPECT_NE(once, Listener(lambda));
}

TEST_F(Callbacks, MethodsOfDifferentClassesAreNeverEqual) {
    const auto watchman = MakeShared<Watchman>();
    const Listener hear(watchman, &Hearing::Hear);
    const Listener see(watchman, &Seeing::See);
    // A pointer to a virtual method may hold little more than its place in the table, so these two
    // can look alike unless their classes are told apart. Were they equal, removing one below
    // could remove the other.
    EXPECT_NE(hear, see);
    EXPECT_EQ(hear, Listener(watchman, &Hearing::Hear));

    Signal<int> signal;
    signal.Add(hear);
    signal.Add(see);
    signal.Remove(hear);
    signal.Invoke(0);
    EXPECT_THAT(watchman->notes, ElementsAre("saw"));
}

TEST_F(Callbacks, NeverKeepTheirOwnerAliveButPinItDuringACall) {
    auto tally = MakeShared<Tally>();
    const Ref<Tally> weak = tally;
    int calls = 0;
    Signal<int> signal;
    signal.Add({tally, [&] {
                    // Drops the last outside reference in the middle of the call; the next line
                    // works only because the dispatch holds the owner until the call ends.
                    tally.reset();
                    weak->Bump();
                    ++calls;
                }});
    signal.Invoke(0);
    EXPECT_FALSE(weak);
    // The owner is gone, so this listener is passed over and the count stays at 1.
    signal.Invoke(0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Callbacks, ADispatchWalksASnapshotAndSurvivesAFailure) {
    Tally removed, added;
    Signal<int> signal;
    signal.Add([&] {
        signal.Remove({&removed, &Tally::Add});
        signal.Add({&added, &Tally::Add});
        throw std::runtime_error("broken listener");
    });
    signal.Add({&removed, &Tally::Add});
    // The list is fixed before the first listener runs: the removed one still gets its 1, and the
    // added one gets nothing until the next dispatch brings 10. The throwing listener runs both
    // times, hence two errors.
    signal.Invoke(1);
    signal.Invoke(10);
    EXPECT_EQ(removed.total, 1);
    EXPECT_EQ(added.total, 10);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken listener"), HasSubstr("broken listener")));
}

} // namespace
