#include "engine/math/random.h"

#include <random>

namespace engine::Random {

namespace {

// xorshift128: small, fast and the same sequence on every platform, unlike the standard
// library's distributions.
struct Generator {
    std::uint32_t s[4];

    explicit Generator(std::uint32_t seed) { Seed(seed); }

    void Seed(std::uint32_t seed) {
        // Spread the seed over the state; s[1] is never 0 when s[0] is, so the state is never all zeros.
        s[0] = seed;
        for (std::uint32_t i = 1; i < 4; ++i) s[i] = 1812433253u * (s[i - 1] ^ (s[i - 1] >> 30)) + i;
    }

    std::uint32_t Next() {
        std::uint32_t t = s[0] ^ (s[0] << 11);
        s[0] = s[1];
        s[1] = s[2];
        s[2] = s[3];
        s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
        return s[3];
    }
};

std::uint32_t StartSeed() {
    // Unseeded runs differ from one another, as players expect; InitState makes them repeat.
    try {
        return std::random_device{}();
    } catch (...) {
        return 0x2545F491u;
    }
}

Generator& State() {
    static Generator generator(StartSeed());
    return generator;
}

}  // namespace

void InitState(std::uint32_t seed) {
    State().Seed(seed);
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-and-shift scales 32 random bits onto the span, so every span uses the high bits.
    const std::uint64_t offset = (static_cast<std::uint64_t>(State().Next()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(offset));
}

float Range(float minInclusive, float maxInclusive) {
    const double t = Value();
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

float Value() {
    return static_cast<float>(State().Next() / 4294967295.0);
}

}  // namespace engine::Random
