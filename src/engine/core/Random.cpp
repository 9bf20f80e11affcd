#include "engine/core/Random.h"

#include <random>

std::uint64_t RandomGenerator::Next() {
    // A Weyl sequence through a 64-bit mixer: every seed, 0 too, gives a good stream.
    std::uint64_t value = state_ += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

float RandomGenerator::Value() {
    constexpr int kFloatBits = 24;
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomGenerator& Random() {
    static RandomGenerator generator(Entropy().Next());
    return generator;
}

void SeedRandom(int seed) { Random() = RandomGenerator(static_cast<std::uint32_t>(seed)); }

namespace {

std::uint64_t SystemEntropy() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

// Sets the look's stream apart from every stream that the same seed starts elsewhere.
constexpr std::uint64_t kLookSalt = 0x6c6f6f6b5f6f6e6cULL;

} // namespace

RandomGenerator& Entropy() {
    static RandomGenerator generator(SystemEntropy());
    return generator;
}

// Of its own origin, so that its first use, whenever that comes, takes nothing from the entropy.
RandomGenerator& LookRandom() {
    static RandomGenerator generator(SystemEntropy());
    return generator;
}

void SeedEntropy(std::uint64_t seed) {
    RandomGenerator& global = Random(); // first, since its first use draws from the entropy
    Entropy() = RandomGenerator(seed);
    global = RandomGenerator(Entropy().Next());
    LookRandom() = RandomGenerator(RandomGenerator(seed ^ kLookSalt).Next());
}
