#pragma once
// The process-wide table through which assets name code: one table for each kind of entry, filled before main.
// A name means one entry: a second entry of a name is a mistake in the build, which would otherwise leave it to the
// link order which of the two is found, so the process ends at once with one line that names it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Writes "Two registrations share the name ..." and ends the process. It runs before main, with no log to write to.
[[noreturn]] void RefuseSecondEntry(std::string_view name);

template <class Entry>
class Registry {
public:
    // Ends the process when the name is taken. True, so that a registration can stand as a constant.
    static bool Add(Entry entry) {
        std::string name = entry.name;
        const auto [where, added] = Entries().try_emplace(std::move(name), std::move(entry));
        if (!added) RefuseSecondEntry(where->first);
        return true;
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
