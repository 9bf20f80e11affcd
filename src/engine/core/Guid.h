#pragma once
// A random 128-bit identifier, drawn from the engine's entropy.

#include <cstdint>
#include <string>

struct Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static Guid New();
    // The usual 36 characters, in lower case.
    std::string ToString() const;
    int Hash() const;
    bool operator==(const Guid&) const = default;
};
