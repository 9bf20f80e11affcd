#pragma once
// One step of a command sequence: an action or a routine, which it owns, and its rules for waiting. Sequences share it.

#include <limits>

#include "framework/cmd/ICoroutineDriver.h"

namespace Quillon::Cmd {

class Cmd final : public Tracked {
public:
    // As `maxWaitTime`: hold the next command until this one has ended.
    static constexpr float kUntilEnded = std::numeric_limits<float>::max();

    explicit Cmd(bool shouldWaitPrecedingCmd) : ShouldWaitPrecedingCmd(shouldWaitPrecedingCmd) {}
    Cmd(Action action, float maxWaitTime, bool shouldWaitPrecedingCmd);
    Cmd(Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd);
    Cmd(Ref<ICoroutineDriver> driver, Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd);

    // Does the work, then raises the end listeners. Work that throws is logged and counts as done.
    Routine Execute();
    void AddOnExecuteEndListener(Action action) { OnExecuteEnd.Add(std::move(action)); }
    void RemoveOnExecuteEndListener(const Action& action) { OnExecuteEnd.Remove(action); }

    // Where the routine runs; on the manager when there is none.
    Ref<ICoroutineDriver> Driver;
    // Seconds of game time for which the next command is held, unless this one ends sooner.
    float MaxWaitTimeToExecuteNext = 0;
    // Every earlier command must have ended before this one starts.
    bool ShouldWaitPrecedingCmd = false;

private:
    Routine todoCoroutine;
    Action todoAction;
    Signal<> OnExecuteEnd;
};

} // namespace Quillon::Cmd

using Quillon::Cmd::Cmd;
