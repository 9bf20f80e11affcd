#pragma once
// The bus of resumable listeners: a dispatch is a routine that runs each listener's routine to its end before it calls
// the next. A listener that returns no routine costs no frame. See EventBus for subscribing.

#include "engine/core/Guarded.h"
#include "engine/core/Routine.h"
#include "framework/event/EventBus.h"

namespace Quillon::Event {

// The listener's routine; no routine when the call itself throws, which is logged.
template <class Listener, class... Args>
Routine CallGuarded(const Listener& listener, const Args&... args) {
    Routine routine;
    Guarded(listener.Source(), [&] { routine = listener(args...); });
    return routine;
}

class EventMgrCoroutine : public EventBus<Routine> {
public:
    // Nothing happens until the routine is run. A message without fields is sent as no object.
    template <EventMessage T>
    static Routine Trigger(Shared<T> eventData = nullptr) {
        for (const auto& entry : CatchAlls().Snapshot()) {
            co_await CallGuarded(entry.Callback, MessageType::Of<T>(), eventData);
        }
        for (const auto& entry : ListenersOf<T>().Snapshot()) co_await CallGuarded(entry.Callback, eventData);
    }
    template <EventMessage T>
    static Routine Trigger(T message) {
        return Trigger<T>(MakeShared<T>(std::move(message)));
    }
};

} // namespace Quillon::Event

using Quillon::Event::EventMgrCoroutine;
