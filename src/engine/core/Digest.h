#pragma once
// The SHA-256 digest of some bytes: what stands for a picture file's bytes where keeping them would cost as much as
// the file. Two different files share a digest only by a deliberate search that nobody knows how to make.

#include <array>
#include <cstdint>
#include <span>

struct Digest {
    std::array<std::uint8_t, 32> bytes{};

    static Digest Of(std::span<const std::uint8_t> data);
    // The first eight bytes, for a hash table.
    std::uint64_t Prefix() const;
    bool operator==(const Digest&) const = default;
};
