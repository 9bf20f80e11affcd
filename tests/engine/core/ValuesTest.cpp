/*
 * Pins down the small value types: named enums, seeded random numbers, number and text parsing,
 * rotations and digests. Each test compares results with fixed expected values or with a second
 * run from the same seed. Malformed input is expected to come back as an empty optional or a
 * replacement character.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Digest.h"
#include "engine/core/Enum.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace {

// Mixes what the macro must cope with: a negative number, implied ones, a comment, a gap and a
// trailing comma. Sun follows None as 0 and Hail follows Rain as 11, so 5 has no name and is
// printed as a number.
NAMED_ENUM(Weather, None = -1, Sun, /* wet ones */ Rain = 10, Hail, );

TEST(Enums, KnowTheirNamesAndNumbers) {
    EXPECT_EQ(fmt::format("{} {} {}", Weather::None, Weather::Hail, static_cast<Weather>(5)), "None Hail 5");
    EXPECT_EQ(EnumFromName<Weather>("Rain"), Weather::Rain);
    EXPECT_EQ(EnumFromName<Weather>("rain"), std::nullopt);
    EXPECT_EQ(EnumFromNumber<Weather>(0), Weather::Sun);
    EXPECT_EQ(EnumValues<Weather>().size(), 4);
}

// Saved maps are rebuilt from their seed: if these change, every run in progress gets another map.
TEST(RandomNumbers, StayTheSameForASeed) {
    SeedRandom(0);
    EXPECT_EQ(Random().Next(), 0xe220a8397b1dcdafULL);
    // The second draw from the same seed, so the order of these two lines matters.
    EXPECT_EQ(Random().Range(0, 1000), 700);
}

TEST(RandomNumbers, AllFollowFromTheEntropySeed) {
    const auto draw = [](int seed) {
        SeedEntropy(seed);
        // Joins a guid with a draw from both generators, so one that ignored the seed would make
        // two equal seeds differ.
        return Guid::New().ToString() + std::to_string(Random().Next()) + std::to_string(LookRandom().Next());
    };
    EXPECT_EQ(draw(4), draw(4));
    EXPECT_NE(draw(4), draw(5));
    EXPECT_EQ(Guid::New().ToString().size(), 36);
}

TEST(Numbers, ParseWholeTextsOnlyAndRoundHalvesToEven) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The last one is a single step past the largest int.
    for (const char* bad : {"", "1.5", "12a", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseFloat("-0.25"), -0.25f);
    EXPECT_EQ(ParseFloat("nan"), std::nullopt);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // Too large for an int, so it is held at the largest one.
    EXPECT_EQ(RoundToInt(1e20), 2147483647);
}

TEST(Texts, AreIndexedByCodePointEvenWhenMalformed) {
    // The stray byte becomes one replacement character and the "!" after it survives.
    EXPECT_EQ(ToCodePoints("阳光\xff!"), U"阳光\uFFFD!");
    EXPECT_EQ(Color::Parse("#37495bb7")->ToHex(), "37495BB7");
    EXPECT_EQ(Color::Parse("#12345"), std::nullopt);
}

TEST(Rotations, ReadBackAsTheirAngles) {
    EXPECT_LT(glm::distance(ToEuler(Euler(30, -45, 10)), Vec3(30, 315, 10)), 1e-3);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5);
    EXPECT_LT(glm::distance(LookRotation(kRight) * kRight, -kForward), 1e-5);
}

// Across the edges of the padding: a tail that fits in the last block, one that needs another, and many blocks.
TEST(Digests, AreTheStandardOnes) {
    const auto hex = [](const Digest& digest) {
        std::string text;
        for (const std::uint8_t byte : digest.bytes) text += fmt::format("{:02x}", byte);
        return text;
    };
    const auto of = [](std::string_view text) {
        return Digest::Of({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    };
    EXPECT_EQ(hex(of("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hex(of("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes, the end mark and the 8-byte length make 65, one more than a block of 64
    // holds.
    EXPECT_EQ(hex(of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(hex(of(std::string(1'000'000, 'a'))), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_NE(of(std::string(64, 'a')), of(std::string(63, 'a') + 'b'));
    // The first eight bytes, the leading one highest.
    EXPECT_EQ(of("abc").Prefix(), 0xba7816bf8f01cfea);
}

} // namespace
