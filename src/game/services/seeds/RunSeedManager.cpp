/*
 * Turns a base seed, a stream key and a use count into a seed, and keeps the counts in file-wide
 * state. Init comes before a run's first draw, since it replaces both the base seed and the
 * counts. NextSeed then advances one stream's count and leaves the others alone, so extra draws
 * from one stream do not shift another. Handing captured counts back to Init with the same base
 * seed continues the streams where they stood.
 */
#include "game/services/seeds/RunSeedManager.h"

#include <utf8.h>

#include <stdexcept>

#include "engine/core/Strings.h"
#include "game/services/seeds/SeededGameRandom.h"

namespace Game {

namespace {

// Clears the sign bit, so the casts to int give 0 to 2147483647.
constexpr std::uint32_t kWithoutSign = 0x7FFFFFFF;
constexpr std::uint32_t kFnvOffset = 0x811C9DC5;
constexpr std::uint32_t kFnvPrime = 0x01000193;
constexpr std::uint32_t kCounterSpread = 0x85EBCA6B;
constexpr std::uint32_t kKeySpread = 0x9E3779B9;

int _baseSeed = 0;
OrderedMap<std::string, int> counters;

// Unsigned, because a saved count may be anything and must wrap rather than overflow.
std::uint32_t Successor(int value) { return static_cast<std::uint32_t>(value) + 1; }

} // namespace

void RunSeedManager::Init(int baseSeed, const RunRandomSaveData& saveData) {
    _baseSeed = baseSeed;
    counters.clear();
    for (const auto& [key, count] : saveData.counters) {
        // NextSeed throws for blank keys, so such a count could never be used.
        if (!Trim(key).empty()) counters[key] = count;
    }
}

int RunSeedManager::NextSeed(const std::string& streamKey) {
    if (Trim(streamKey).empty()) throw std::invalid_argument("RunSeedManager streamKey cannot be null or empty.");
    int& count = counters[streamKey];
    // The old count goes into the seed and its successor is stored: a count of 3 composes with 3
    // and leaves 4.
    return ComposeSeed(_baseSeed, streamKey, std::exchange(count, static_cast<int>(Successor(count))));
}

Shared<IGameRandom> RunSeedManager::CreateRandom(const std::string& streamKey) {
    return MakeShared<SeededGameRandom>(NextSeed(streamKey));
}

RunRandomSaveData RunSeedManager::CaptureSaveData() { return {counters}; }

int RunSeedManager::ComposeSeed(int runSeed, std::string_view streamKey, int counter) {
    // Without the added one, a count of 0 would make the product 0 and drop out of the mix.
    const std::uint32_t use = Successor(counter) * kCounterSpread;
    const std::uint32_t stream = Successor(GetStableHash(streamKey)) * kKeySpread;
    return static_cast<int>(SeededGameRandom::Mix(static_cast<std::uint32_t>(runSeed) ^ use ^ stream) & kWithoutSign);
}

int RunSeedManager::GetStableHash(std::string_view value) {
    std::uint32_t hash = kFnvOffset;
    // Goes by UTF-16 units, not UTF-8 bytes, which matters for the result only beyond ASCII.
    for (const char16_t unit : utf8::utf8to16(value)) hash = (hash ^ unit) * kFnvPrime;
    return static_cast<int>(hash & kWithoutSign);
}

} // namespace Game
