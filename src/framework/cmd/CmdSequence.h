#pragma once
// A queue of commands that start in order and may overlap: the next starts when the previous one has ended or its hold
// has run out. Get one from CmdSequenceManager or make one with MakeShared; a running execution keeps it alive.

#include <deque>
#include <string>

#include "framework/cmd/Cmd.h"

namespace Quillon::Cmd {

class CmdSequence final : public Tracked {
public:
    void AppendCmd(Shared<Cmd> cmd);
    void AppendCmd(Action action, float maxWaitTime, bool shouldWaitPrecedingCmd);
    void AppendCmd(Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd);
    void AppendCmd(Ref<ICoroutineDriver> driver, Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd);
    void AppendWaitPrecedingCmd();
    void AppendInterval(float time);
    // The other's pending commands, then one that waits for them and raises the end listeners that it has now.
    void AppendSequence(const Shared<CmdSequence>& sequence);
    // Holds the sequence until CmdEventCenter triggers the key.
    void AppendWaitEvent(const std::string& eventKey);

    // Goes to the front of the pending commands.
    void InsertCmd(Shared<Cmd> cmd);

    void StartExecute();
    bool IsExecuting() const { return isExecuting; }
    // True when nothing is executing or waiting to start.
    bool IsIdle() const { return !isExecuting && cmdsList.empty(); }
    // Drops the pending commands and the end listeners. Commands that have started run on, unwatched.
    void Clear();

    void AddOnExecuteEndListener(Action action) { onSequenceExecuteEnd.Add(std::move(action)); }
    void RemoveOnExecuteEndListener(const Action& action) { onSequenceExecuteEnd.Remove(action); }

    static Routine Wait(float time);

private:
    // The hold that the latest command puts on the next one.
    struct WaitTimer {
        Ref<Cmd> owner;
        float waittimer = 0;
    };

    Routine Execute(int version);
    void Launch(const Shared<Cmd>& cmd);
    Routine Watch(Shared<Cmd> cmd);
    void MarkEnded(const Shared<Cmd>& cmd);

    std::deque<Shared<Cmd>> cmdsList;
    std::vector<Shared<Cmd>> executingCmdsList;
    WaitTimer timer;
    Signal<> onSequenceExecuteEnd;
    int stateVersion = 0;
    bool isExecuting = false;
};

} // namespace Quillon::Cmd

using Quillon::Cmd::CmdSequence;
