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
    // Pictures are decoded, padded and halved in buffers of a megabyte or more that live for a moment, on several
    // threads, and a software renderer keeps its textures in the heap too. Left to itself the allocator soon serves
    // such buffers from the heap, where each leaves a hole when freed that keeps the heap megabytes larger than what it
    // holds: the first large buffer freed sets the size below which it does. In mappings of their own they go back to
    // the system as they are freed. Before the first picture is decoded, then; repeating it changes nothing.
    static void MapLargeBuffersApart();
    // None when there is no limit, or when it leaves the game what a start takes.
    static std::optional<std::string> Shortfall();
    // The one line for the player when memory ran out.
    static std::string OutOfMemory();
    // What a start to the menu takes in address space, which grows with the processors that the driver draws on.
    static std::uint64_t LeastAddressSpace();
};
