#pragma once
// What the game says when it cannot have the memory it needs. Under a limit on the address space (ulimit -v) the
// graphics driver reserves much of it for threads of its own as the window opens, and one that runs short fails
// inside its own calls in ways that end the process; so a limit too low for a start is told of before the window opens.

#include <cstdint>
#include <optional>
#include <string>

class MemoryLimit {
public:
    // First of all, before any thread starts: keeps the address space that the allocator reserves for threads from
    // growing with the processors, so that a limit leaves the game what it is meant for.
    static void BoundReservations();
    // None when there is no limit, or when it leaves the game what a start takes.
    static std::optional<std::string> Shortfall();
    // The one line for the player when memory ran out.
    static std::string OutOfMemory();
    // What a start to the menu takes in address space, which grows with the processors that the driver draws on.
    static std::uint64_t LeastAddressSpace();
};
