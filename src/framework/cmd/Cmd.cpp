/*
 * Holds an action and a routine side by side; each constructor fills at most one, and Execute goes
 * through both in turn before it raises the end signal.
 */
#include "framework/cmd/Cmd.h"

namespace Quillon::Cmd {

Cmd::Cmd(Action action, float maxWaitTime, bool shouldWaitPrecedingCmd)
    : MaxWaitTimeToExecuteNext(maxWaitTime),
      ShouldWaitPrecedingCmd(shouldWaitPrecedingCmd),
      todoAction(std::move(action)) {}

Cmd::Cmd(Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd)
    : Cmd(nullptr, std::move(todo), maxWaitTime, shouldWaitPrecedingCmd) {}

Cmd::Cmd(Ref<ICoroutineDriver> driver, Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd)
    : Driver(std::move(driver)),
      MaxWaitTimeToExecuteNext(maxWaitTime),
      ShouldWaitPrecedingCmd(shouldWaitPrecedingCmd),
      todoCoroutine(std::move(todo)) {}

// The routine is used up by the first run: a second one would call the action again but find the
// routine empty.
Routine Cmd::Execute() {
    Guarded(todoAction.Source(), todoAction);
    // Moved into this frame, so that stopping the command unwinds its work too.
    co_await std::exchange(todoCoroutine, {});
    OnExecuteEnd.Invoke();
}

} // namespace Quillon::Cmd
