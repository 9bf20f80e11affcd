#pragma once
// Listeners in calling order: higher priority first, then earlier registration. It never keeps their owners alive.
// Registrations are numbered by a counter of its own, or by one that it shares with the other lists of a bus.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"

namespace Quillon::Event {

template <class Listener>
class ListenerList {
public:
    struct ListenerEntry {
        Listener Callback;
        int Priority;
        std::int64_t Order;
    };

    ListenerList() = default;
    explicit ListenerList(std::int64_t& sharedCounter) : nextOrder_(&sharedCounter) {}
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    void Add(Listener listener, int priority) {
        // Short-lived owners never unsubscribe, so each newcomer sweeps out the dead.
        std::erase_if(entries_, [](const ListenerEntry& entry) { return !entry.Callback; });
        if (listener) Insert({std::move(listener), priority, (*nextOrder_)++});
    }
    // A listener that is already there only takes the new priority.
    void AddOrMove(Listener listener, int priority) {
        const auto known = std::ranges::find(entries_, listener, &ListenerEntry::Callback);
        if (known == entries_.end()) return Add(std::move(listener), priority);
        const std::int64_t order = known->Order;
        entries_.erase(known);
        Insert({std::move(listener), priority, order});
    }
    void Remove(const Listener& listener) {
        std::erase_if(entries_, [&](const ListenerEntry& entry) { return entry.Callback == listener; });
    }
    void Clear() { entries_.clear(); }

    // A copy, which later changes leave alone.
    std::vector<ListenerEntry> Snapshot() const { return entries_; }

private:
    void Insert(ListenerEntry entry) {
        auto place = entries_.begin();
        while (place != entries_.end() && RunsBefore(*place, entry)) ++place;
        entries_.insert(place, std::move(entry));
    }
    static bool RunsBefore(const ListenerEntry& a, const ListenerEntry& b) {
        return a.Priority != b.Priority ? a.Priority > b.Priority : a.Order < b.Order;
    }

    std::vector<ListenerEntry> entries_;
    std::int64_t ownCounter_ = 0;
    std::int64_t* nextOrder_ = &ownCounter_;
};

} // namespace Quillon::Event
