#pragma once
// The process-wide table through which assets name code: one table for each kind of entry, filled before main.

#include <map>
#include <string>
#include <string_view>
#include <vector>

template <class Entry>
class Registry {
public:
    // Keeps the first entry of a name.
    static bool Add(Entry entry) {
        std::string name = entry.name;
        return Entries().try_emplace(std::move(name), std::move(entry)).second;
    }
    // Null when there is none. Entries stay where they are for good, so their addresses are identities.
    static const Entry* Find(std::string_view name) {
        const auto found = Entries().find(name);
        return found == Entries().end() ? nullptr : &found->second;
    }
    // Sorted by name.
    static std::vector<const Entry*> All() {
        std::vector<const Entry*> all;
        for (const auto& [name, entry] : Entries()) all.push_back(&entry);
        return all;
    }

private:
    static auto& Entries() {
        static std::map<std::string, Entry, std::less<>> entries;
        return entries;
    }
};

// Evaluates a registration before main. Use it at namespace scope in a source file.
#define REGISTER_AT_START(...) REGISTER_NUMBERED(__COUNTER__, __VA_ARGS__)
#define REGISTER_NUMBERED(number, ...) REGISTER_AS(number, __VA_ARGS__)
#define REGISTER_AS(number, ...) [[maybe_unused]] static const bool kRegistered##number = (__VA_ARGS__)
