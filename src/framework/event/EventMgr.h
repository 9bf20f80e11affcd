#pragma once
// The bus of plain listeners: a dispatch calls them in turn and then returns. One that throws is logged and the rest
// still run. See EventBus for subscribing.

#include <algorithm>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "framework/event/EventBus.h"

namespace Quillon::Event {

class EventMgr : public EventBus<void> {
public:
    // Messages raised by listeners of messages, each inside the last, past which one is dropped: the stack would run
    // out long before a chain of listeners that raise one another came to an end. Real play goes a few deep.
    static constexpr int kDeepestDispatch = 64;

    // A message without fields is sent as no object. Past kDeepestDispatch it reaches nobody, and the first one
    // dropped in a dispatch is named in an error.
    template <EventMessage T>
    static void Trigger(Shared<T> eventData = nullptr) {
        if (depth_ >= kDeepestDispatch) {
            if (!std::exchange(dropped_, true)) {
                Log::Error("{} was raised {} messages deep and is dropped", MessageType::Of<T>().Name(), depth_);
            }
            return;
        }
        const Nesting nested;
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

    // The deepest that a dispatch has gone since the last ResetDeepest, for measuring how near play comes.
    static int Deepest() { return deepest_; }
    static void ResetDeepest() { deepest_ = 0; }

private:
    struct Nesting {
        Nesting() { deepest_ = std::max(deepest_, ++depth_); }
        ~Nesting() {
            if (--depth_ == 0) dropped_ = false;
        }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
    };

    static inline int depth_ = 0;
    static inline int deepest_ = 0;
    static inline bool dropped_ = false;
};

} // namespace Quillon::Event

using Quillon::Event::EventMgr;
