#pragma once
// The bus of plain listeners: a dispatch calls them in turn and then returns. One that throws is logged and the rest
// still run. See EventBus for subscribing.

#include "engine/core/Guarded.h"
#include "framework/event/EventBus.h"

namespace Quillon::Event {

class EventMgr : public EventBus<void> {
public:
    // A message without fields is sent as no object.
    template <EventMessage T>
    static void Trigger(Shared<T> eventData = nullptr) {
        for (const auto& entry : CatchAlls().Snapshot()) {
            Guarded(entry.Callback.Source(), [&] { entry.Callback(MessageType::Of<T>(), eventData); });
        }
        for (const auto& entry : ListenersOf<T>().Snapshot()) {
            Guarded(entry.Callback.Source(), [&] { entry.Callback(eventData); });
        }
    }
    // `Trigger(OnPlayerHurt{.hurtValue = 5})`. Returns the message as the listeners left it.
    template <EventMessage T>
    static Shared<T> Trigger(T message) {
        auto eventData = MakeShared<T>(std::move(message));
        Trigger<T>(eventData);
        return eventData;
    }
};

} // namespace Quillon::Event

using Quillon::Event::EventMgr;
