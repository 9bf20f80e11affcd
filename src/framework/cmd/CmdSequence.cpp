/*
 * Runs queued commands in order, letting them overlap. StartExecute hands Execute to the manager;
 * Execute takes commands off the queue and gives them to Launch, which starts Watch on the
 * command's driver or on the manager. Watch reports the end through MarkEnded, which can free the
 * next command. Clear raises stateVersion, and an execution that finds its own version outdated
 * leaves the newer state alone.
 */
#include "framework/cmd/CmdSequence.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "framework/cmd/CmdEventCenter.h"
#include "framework/cmd/CmdSequenceManager.h"

namespace Quillon::Cmd {

namespace {

// The routine and the hold both last `time`, so the next command starts after about that long,
// while earlier ones may still run.
Shared<Cmd> Interval(float time) { return MakeShared<Cmd>(CmdSequence::Wait(time), time, false); }

Routine WaitForKey(std::string eventKey) {
    Log::Info("StartWait");
    // Shared, because the event center may keep the callback after this routine is gone. A trigger
    // from before the Wait below does not count.
    const auto triggered = MakeShared<bool>(false);
    CmdEventCenter::Wait(eventKey, [triggered] { *triggered = true; });
    co_await Until([triggered] { return *triggered; });
}

} // namespace

void CmdSequence::AppendCmd(Shared<Cmd> cmd) {
    if (cmd) cmdsList.push_back(std::move(cmd));
}

void CmdSequence::AppendCmd(Action action, float maxWaitTime, bool shouldWaitPrecedingCmd) {
    AppendCmd(MakeShared<Cmd>(std::move(action), maxWaitTime, shouldWaitPrecedingCmd));
}

void CmdSequence::AppendCmd(Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd) {
    AppendCmd(MakeShared<Cmd>(std::move(todo), maxWaitTime, shouldWaitPrecedingCmd));
}

void CmdSequence::AppendCmd(Ref<ICoroutineDriver> driver, Routine todo, float maxWaitTime,
                            bool shouldWaitPrecedingCmd) {
    AppendCmd(MakeShared<Cmd>(std::move(driver), std::move(todo), maxWaitTime, shouldWaitPrecedingCmd));
}

void CmdSequence::AppendWaitPrecedingCmd() { AppendCmd(MakeShared<Cmd>(true)); }

void CmdSequence::AppendInterval(float time) { AppendCmd(Interval(time)); }

void CmdSequence::AppendSequence(const Shared<CmdSequence>& sequence) {
    if (!sequence) return;
    // Iterates over a copy, so that a sequence appended to itself does not chase its own
    // additions.
    for (const auto& cmd : std::deque(sequence->cmdsList)) AppendCmd(cmd);
    AppendCmd([listeners = sequence->onSequenceExecuteEnd] { listeners.Invoke(); }, Cmd::kUntilEnded, true);
}

void CmdSequence::AppendWaitEvent(const std::string& eventKey) {
    Log::Info("AppendWaitEvent:{}", eventKey);
    AppendCmd(WaitForKey(eventKey), Cmd::kUntilEnded, true);
}

void CmdSequence::InsertCmd(Shared<Cmd> cmd) {
    if (cmd) cmdsList.push_front(std::move(cmd));
}

void CmdSequence::StartExecute() {
    const auto manager = CmdSequenceManager::Instance();
    if (!manager) {
        Log::Error("CmdSequenceManager instance is missing.");
    } else if (isExecuting) {
        Log::Error("Current sequence is already executing.");
    } else if (!cmdsList.empty()) {
        manager->StartRoutine(Execute(stateVersion));
    }
}

void CmdSequence::Clear() {
    timer = {};
    // Makes a suspended Execute leave at its next check, so StartExecute may begin a new one at
    // once.
    ++stateVersion;
    cmdsList.clear();
    executingCmdsList.clear();
    isExecuting = false;
    onSequenceExecuteEnd.Clear();
}

Routine CmdSequence::Wait(float time) { co_await Seconds(time); }

Routine CmdSequence::Execute(int version) {
    const auto cleared = [this, version] { return stateVersion != version; };
    const auto drained = [this, cleared] { return cleared() || executingCmdsList.empty(); };
    isExecuting = true;
    // After a Clear the flag may belong to a newer execution.
    const ScopeExit idle([&] { isExecuting = isExecuting && cleared(); });

    while (!cleared() && !cmdsList.empty()) {
        if (timer.waittimer > 0) {
            timer.waittimer -= Time::Delta();
            co_await NextFrame();
            continue;
        }
        const Shared<Cmd> next = std::move(cmdsList.front());
        cmdsList.pop_front();
        // Set before the launch, so that a command ending within Launch can lift its own hold.
        // With a hold of 2 seconds, a command that ends after 0.5 frees the next one then; one
        // that runs for 5 is overlapped after 2, unless the next asks to wait.
        timer = {next, next->MaxWaitTimeToExecuteNext};
        if (next->ShouldWaitPrecedingCmd) co_await Until(drained);
        if (!cleared()) Launch(next);
    }
    co_await Until(drained);
    // Listeners go first, since the release clears them. One of them may clear the sequence
    // itself, hence the second check.
    if (!cleared()) onSequenceExecuteEnd.Invoke();
    if (!cleared()) CmdSequenceManager::ReleaseSequence(SharedFrom(this));
}

void CmdSequence::Launch(const Shared<Cmd>& cmd) {
    // Listed before it starts, or a command that ends at once would stay in the list and keep it
    // from draining.
    executingCmdsList.push_back(cmd);
    if (cmd->Driver) {
        cmd->Driver->StartDriverCoroutine(Watch(cmd));
    } else if (const auto manager = CmdSequenceManager::Instance()) {
        manager->StartRoutine(Watch(cmd));
    } else {
        MarkEnded(cmd);
    }
}

// However the command's routine ends, even by its host being switched off, the sequence hears of it.
Routine CmdSequence::Watch(Shared<Cmd> cmd) {
    const Action end(this, [this, cmd] { MarkEnded(cmd); });
    if (cmd->Driver) cmd->Driver->OnDriverDestry().Add(end);
    const ScopeExit ended([&] {
        if (cmd->Driver) cmd->Driver->OnDriverDestry().Remove(end);
        end();
    });
    co_await cmd->Execute();
}

void CmdSequence::MarkEnded(const Shared<Cmd>& cmd) {
    RemoveFirst(executingCmdsList, cmd);
    // An earlier command that finishes late must not shorten the hold of the latest one.
    if (timer.owner == cmd.get()) timer = {};
}

} // namespace Quillon::Cmd
