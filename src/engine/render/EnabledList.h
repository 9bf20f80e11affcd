#pragma once
// The components of one kind in the order they were last enabled. It owns none of them.

#include <vector>

#include "engine/core/Ref.h"

template <class T>
class EnabledList {
public:
    void MoveToBack(T* component) {
        std::erase_if(entries_, [component](const Ref<T>& entry) { return !entry || entry == component; });
        entries_.emplace_back(component);
    }
    // Of those still enabled, the last that no other outranks.
    template <class Rank>
    Ref<T> Best(Rank rank) const {
        T* best = nullptr;
        for (const Ref<T>& entry : entries_) {
            if (entry && entry->IsActiveAndEnabled() && (!best || rank(*entry) >= rank(*best))) best = entry.Get();
        }
        return best;
    }
    Ref<T> Last() const {
        return Best([](const T&) { return 0; });
    }

private:
    std::vector<Ref<T>> entries_;
};
