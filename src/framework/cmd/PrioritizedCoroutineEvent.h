#pragma once
// A hook that one object owns for one moment of its life. Its listeners' routines play one after another, higher
// priority first; a listener that returns no routine costs one frame. Listeners end with their owners.

#include "framework/event/EventMgrCoroutine.h"

namespace Quillon::Cmd {

template <class... Args>
class PrioritizedCoroutineEvent {
public:
    using Listener = Callback<Routine(Args...)>;

    PrioritizedCoroutineEvent() = default;
    PrioritizedCoroutineEvent(const PrioritizedCoroutineEvent&) = delete;
    PrioritizedCoroutineEvent& operator=(const PrioritizedCoroutineEvent&) = delete;

    // A listener that is already there takes the new priority and keeps its seniority.
    void AddListener(Listener listener, int priority = 0) { paramListeners->AddOrMove(std::move(listener), priority); }
    void RemoveListener(const Listener& listener) { paramListeners->Remove(listener); }

    // Calls the listeners present when the routine takes its first step. The routine may outlive the hook.
    Routine Invoke(Args... args) const { return Run(paramListeners, std::move(args)...); }

private:
    using List = Event::ListenerList<Listener>;

    static Routine Run(Shared<List> listeners, Args... args) {
        for (const auto& entry : listeners->Snapshot()) {
            if (!entry.Callback) continue;
            if (Routine routine = Event::CallGuarded(entry.Callback, args...)) {
                co_await std::move(routine);
            } else {
                co_await NextFrame();
            }
        }
    }

    Shared<List> paramListeners = MakeShared<List>();
};

} // namespace Quillon::Cmd

using Quillon::Cmd::PrioritizedCoroutineEvent;
