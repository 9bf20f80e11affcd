/*
 * Draws identifiers from Entropy(), so SeedEntropy() makes them repeatable, and formats or hashes
 * them.
 */
#include "engine/core/Guid.h"

#include <fmt/core.h>

#include "engine/core/Random.h"

Guid Guid::New() { return {Entropy().Next(), Entropy().Next()}; }

std::string Guid::ToString() const {
    std::string text = fmt::format("{:016x}{:016x}", high, low);
    // Each position counts the dashes already inserted, giving groups of 8, 4, 4, 4 and 12 digits.
    for (const std::size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    return text;
}

int Guid::Hash() const {
    const std::uint64_t folded = high ^ low;
    return static_cast<int>(folded ^ (folded >> 32));
}
