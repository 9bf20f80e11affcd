/*
 * Computes SHA-256 over bytes the caller already holds. Of() feeds each whole 64-byte block to
 * Mix() straight from the input, then builds the padded end in a local buffer and mixes that as
 * well. The eight state words carry everything from one block to the next, so the blocks must go
 * in order. Nothing outlives a call, and equal input gives equal bytes on any platform.
 */
#include "engine/core/Digest.h"

#include <bit>
#include <cstring>

namespace {

using Word = std::uint32_t;
constexpr std::size_t kBlockBytes = 64;
// The length in bits ends the last block.
constexpr std::size_t kLengthBytes = 8;

// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr std::array<Word, 64> kRounds{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
// The first 32 bits of the fractional parts of the square roots of the first 8 primes.
constexpr std::array<Word, 8> kStart{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// Folds the 64 bytes at `block` into `state`. Sums of Word wrap modulo 2^32, and the algorithm
// counts on that.
void Mix(std::array<Word, 8>& state, const std::uint8_t* block) {
    std::array<Word, 64> schedule{};
    for (std::size_t i = 0; i < 16; ++i) {
        // Shifts build each word with its first byte on top, whatever the byte order of the
        // machine. Widening to Word first keeps a byte of 0x80 or more from being shifted into the
        // sign bit of an int.
        schedule[i] = Word{block[4 * i]} << 24 | Word{block[4 * i + 1]} << 16 | Word{block[4 * i + 2]} << 8 |
                      Word{block[4 * i + 3]};
    }
    for (std::size_t i = 16; i < 64; ++i) {
        const Word low = schedule[i - 15], high = schedule[i - 2];
        const Word s0 = std::rotr(low, 7) ^ std::rotr(low, 18) ^ (low >> 3);
        const Word s1 = std::rotr(high, 17) ^ std::rotr(high, 19) ^ (high >> 10);
        schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
    }
    auto [a, b, c, d, e, f, g, h] = state;
    for (std::size_t i = 0; i < 64; ++i) {
        const Word t1 = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                        kRounds[i] + schedule[i];
        const Word t2 = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // Each letter takes its neighbour's old value, so the copies must run from h back to a.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<Word, 8> mixed{a, b, c, d, e, f, g, h};
    // Adding the rounds' result to the earlier state, rather than replacing it, keeps the step
    // from simply being run backwards.
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += mixed[i];
}

} // namespace

Digest Digest::Of(std::span<const std::uint8_t> data) {
    std::array<Word, 8> state = kStart;
    // Rounds down to whole blocks: 150 bytes give 128 here and a rest of 22.
    const std::size_t whole = data.size() / kBlockBytes * kBlockBytes;
    for (std::size_t at = 0; at < whole; at += kBlockBytes) Mix(state, &data[at]);

    // The rest, a one bit, zeros, and the length, in one block or two.
    std::array<std::uint8_t, 2 * kBlockBytes> tail{};
    const std::size_t rest = data.size() - whole;
    // With no rest, `whole` equals the size, and data[whole] would index past the end.
    if (rest > 0) std::memcpy(tail.data(), &data[whole], rest);
    tail[rest] = 0x80;
    // A rest of 55 just fits one block (55 + 1 + 8 = 64); a rest of 56 needs a second.
    const std::size_t tailBytes = rest + 1 + kLengthBytes <= kBlockBytes ? kBlockBytes : 2 * kBlockBytes;
    const std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    // Written backwards from the end, low byte last: 3 bytes of input are 24 bits, so the final
    // byte is 24.
    for (std::size_t i = 0; i < kLengthBytes; ++i) tail[tailBytes - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t at = 0; at < tailBytes; at += kBlockBytes) Mix(state, &tail[at]);

    Digest digest;
    for (std::size_t i = 0; i < state.size(); ++i) {
        for (std::size_t j = 0; j < 4; ++j)
            digest.bytes[4 * i + j] = static_cast<std::uint8_t>(state[i] >> (24 - 8 * j));
    }
    return digest;
}

std::uint64_t Digest::Prefix() const {
    std::uint64_t prefix = 0;
    // The first byte ends up on top, so the number does not depend on the machine's byte order.
    for (std::size_t i = 0; i < sizeof prefix; ++i) prefix = prefix << 8 | bytes[i];
    return prefix;
}
