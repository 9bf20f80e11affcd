#pragma once
// A list of callbacks raised together, owned by whoever raises it. Listeners end with their owners.

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Guarded.h"

template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    // A listener added twice is called twice.
    void Add(Listener listener) {
        std::erase_if(listeners_, [](const Listener& known) { return !known; });
        if (listener) listeners_.push_back(std::move(listener));
    }
    // Removes every equal listener.
    void Remove(const Listener& listener) { std::erase(listeners_, listener); }
    void RemoveOwnedBy(const Tracked* owner) {
        std::erase_if(listeners_, [owner](const Listener& known) { return known.IsOwnedBy(owner); });
    }
    void Clear() { listeners_.clear(); }
    bool IsEmpty() const { return listeners_.empty(); }

    // Calls the listeners present now, in the order added. One that throws is logged and the rest still run.
    void Invoke(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            Guarded(listener.Source(), [&] { listener(args...); });
        }
    }

private:
    std::vector<Listener> listeners_;
};
