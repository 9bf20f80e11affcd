/*
 * Queues commands in a sequence and checks when each starts and when the sequence counts as ended.
 * Commands add a letter to one string as they begin, and the end listener adds a dot, so "abc."
 * means that three started and the sequence finished. A command has a hold, the time before the
 * next may start, and a flag that makes it wait for all earlier ones to end.
 */
#include "engine/core/Time.h"
#include "framework/cmd/CmdEventCenter.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct Driver : Component, ICoroutineDriver {
    RoutineHandle StartDriverCoroutine(Routine todo) override { return StartRoutine(std::move(todo)); }
    Signal<>& OnDriverDestry() override { return destroyed; }
    // Announces the end, so that a sequence waiting for a routine on this driver can go on.
    void OnDestroy() override { destroyed.Invoke(); }

    Signal<> destroyed;
};

class Commands : public EngineTest {
protected:
    Commands() {
        SceneObject::Create("Manager")->Add<CmdSequenceManager>();
        sequence = CmdSequenceManager::GetSequence();
        sequence->AddOnExecuteEndListener(Mark('.'));
    }
    Action Mark(char letter) {
        return [this, letter] {
            order += letter;
            startedAt[letter] = Time::Now();
        };
    }
    Routine Work(char letter, float seconds) {
        // Logs the start, not the end; creating the routine logs nothing, as its body runs only
        // once the sequence starts it.
        Mark(letter)();
        co_await Seconds(seconds);
    }
    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("routine");
    }

    Shared<CmdSequence> sequence;
    std::string order;
    std::map<char, double> startedAt;
};

TEST_F(Commands, ActionsRunAtOnceAndTheSequenceReturnsToThePool) {
    for (const char letter : {'a', 'b', 'c'}) sequence->AppendCmd(Mark(letter), Cmd::kUntilEnded, true);
    sequence->StartExecute();
    EXPECT_EQ(order, "abc.");
    // The ended sequence is back in the pool at once, so the same one is handed out again.
    EXPECT_EQ(CmdSequenceManager::GetSequence(), sequence);
}

TEST_F(Commands, HoldsLetCommandsOverlapAndWaitsCatchUp) {
    sequence->AppendCmd(Work('a', 2), 0.5f, false);
    sequence->AppendCmd(Work('b', 1), 0, false);
    sequence->AppendCmd(Work('c', 1), Cmd::kUntilEnded, true);
    sequence->AppendInterval(0.5f);
    sequence->AppendCmd(Mark('d'), 0, false);
    sequence->StartExecute();
    sequence->StartExecute();
    EXPECT_THAT(TakeErrors(), ElementsAre("Current sequence is already executing."));
    StepSeconds(4);
    EXPECT_EQ(order, "abcd.");
    // "b" starts after the hold of "a", "c" once "a" has ended at 2, and "d" after the second of
    // "c" and the interval: 2 + 1 + 0.5.
    for (const auto& [letter, time] : {std::pair{'b', 0.5}, {'c', 2.0}, {'d', 3.5}}) {
        EXPECT_NEAR(startedAt[letter], time, 0.06) << letter;
    }
}

TEST_F(Commands, ClearStopsEvenACommandThatWasAlreadyWaitingAndAllowsARestart) {
    sequence->AppendCmd(Work('a', 1), 0, false);
    sequence->AppendCmd(Mark('b'), 0, true);
    sequence->StartExecute();
    sequence->Clear();
    sequence->AppendCmd(Work('c', 3), 0, false);
    sequence->StartExecute();
    StepSeconds(2);
    // "a" had started before the clearing; "b" was waiting for it and never runs. The sequence
    // goes on executing while "c" does, though its hold is 0.
    EXPECT_EQ(order, "ac");
    EXPECT_TRUE(sequence->IsExecuting());
}

TEST_F(Commands, ACommandThatThrowsOrLosesItsDriverCountsAsEnded) {
    const auto destroyed = SceneObject::Create("Destroyed")->Add<Driver>();
    const auto hidden = SceneObject::Create("Hidden")->Add<Driver>();
    sequence->AppendCmd([] { throw std::runtime_error("action"); }, Cmd::kUntilEnded, true);
    sequence->AppendCmd(Fail(), Cmd::kUntilEnded, true);
    sequence->AppendCmd(destroyed, Work('a', 100), Cmd::kUntilEnded, true);
    sequence->AppendCmd(hidden, Work('b', 100), Cmd::kUntilEnded, true);
    // The driver is gone before this command's turn comes, yet the command starts and ends and
    // does not hold up the sequence.
    sequence->AppendCmd(destroyed, Work('c', 0), Cmd::kUntilEnded, true);
    sequence->StartExecute();
    Step(5);
    destroyed->Object()->Destroy();
    Step(5);
    hidden->Object()->SetActive(false);
    Step(5);
    EXPECT_EQ(order, "abc.");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("action "), testing::StartsWith("routine ")));
}

TEST_F(Commands, TheGlobalSequenceRunsItselfAndTakesInsertionsFirst) {
    sequence->AppendWaitEvent("Over");
    sequence->AppendCmd(Mark('b'), 0, false);
    CmdSequenceManager::GlobalSequence()->AppendSequence(sequence);
    Step(5);
    // The global sequence is still waiting for the event, so "a" cannot run yet, but it will go
    // ahead of the queued "b".
    CmdSequenceManager::GlobalSequence()->InsertCmd(MakeShared<Cmd>(Mark('a'), 0, false));
    Step(5);
    EXPECT_EQ(order, "");
    CmdEventCenter::Trigger("Over");
    Step(2);
    EXPECT_EQ(order, "ab.");
}

} // namespace
