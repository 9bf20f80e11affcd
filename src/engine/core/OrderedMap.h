#pragma once
// A map that iterates in insertion order. Lookups are linear: it is for tables of up to a few hundred entries.

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    // The value or null. The pointer is good until the map next changes.
    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class K>
    const Value* Find(const K& key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class K>
    Value GetOr(const K& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }
    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }
    template <class K>
    bool Remove(const K& key) {
        return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    // Appends a default value under a new key.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries_.emplace_back(key, Value{}).second;
    }
    bool operator==(const OrderedMap&) const = default;

    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};
