/*
 * Scalar helpers for blending, wrapping, easing and rounding, plus repeatable 2D noise. Clamp01
 * bounds the blend factor for Lerp, LerpAngle and SmoothStep, while LerpUnclamped takes it as it
 * is. The angle functions work in degrees and rest on DeltaAngle, which wraps with Repeat to find
 * the shorter way round. Nothing here keeps state between calls: the velocity in SmoothDamp
 * belongs to the caller, and the noise table is constant.
 */
#include "engine/math/mathf.h"

#include "engine/math/smooth_damp.h"

#include <array>
#include <climits>
#include <cstdint>

namespace engine::Mathf {

namespace {

// Float to int without undefined behaviour: NaN gives 0, out-of-range values saturate.
int SaturatingToInt(float f) {
    if (std::isnan(f)) return 0;
    // 2^31 is exact as a float but INT_MAX is not; the next float below is 2147483520, so whatever
    // passes both tests fits the cast.
    if (f >= 2147483648.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace

float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    return b > 0 ? INT_MAX : INT_MIN;
}
int SaturatingSubtract(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative b can only overflow upwards, a positive one only downwards.
    return b < 0 ? INT_MAX : INT_MIN;
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // Also works for a descending range: a = 20, b = 10, value = 15 gives 0.5.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float DeltaAngle(float current, float target) {
    // From 350 to 10, Repeat turns -340 into 20; from 10 to 350 it gives 340, which becomes -20
    // below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the target itself is returned, not its equivalent near current. Otherwise the
    // result is not wrapped: 350 towards 370 by 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    return detail::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime,
                              [](float a, float b) { return a * b; });
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Moves the target to its equivalent nearest to current, so the damping never crosses the long
    // arc. The result may lie outside 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                      deltaTime);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The slope is zero at both ends; t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float Repeat(float t, float length) {
    if (length == 0) return 0;
    // Floor makes negative input wrap upwards: -1 with length 360 gives 359. The clamp catches
    // rounding errors, though a tiny negative t can still round to length itself.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // One full cycle is there and back, hence twice the length: t = 5 with length 3 gives 3 - |5 -
    // 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand, about 0.001 at 1000. The small floor is needed
    // because the comparison is strict: without it 0 would not match 0.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// nearbyint in the default rounding mode sends halves to the even neighbour.
float Round(float f) {
    return std::nearbyint(f);
}
int RoundToInt(float f) {
    return SaturatingToInt(Round(f));
}
int FloorToInt(float f) {
    return SaturatingToInt(Floor(f));
}
int CeilToInt(float f) {
    return SaturatingToInt(Ceil(f));
}

namespace {

// A fixed shuffle of 0..255, made by our own generator so that the noise is the same on every build.
struct Permutation {
    // The 256 values are stored twice, so the largest lookup, 255 + 255 + 1 = 511, needs no
    // wrapping.
    std::array<std::uint8_t, 512> p{};
    constexpr Permutation() {
        std::array<std::uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) base[i] = static_cast<std::uint8_t>(i);
        // The seed must not be zero, since the xorshift steps below would then stay at zero.
        // Changing it changes all the noise.
        std::uint32_t state = 0x9E3779B9u;
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
            const std::uint8_t swap = base[i];
            base[i] = base[j];
            base[j] = swap;
        }
        for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
    }
};
constexpr Permutation kPermutation;

float Fade(float t) {
    // Its first and second derivatives vanish at 0 and 1, so neighbouring cells join smoothly.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot of one of eight unit gradients, picked by the hash, with the offset (x, y).
float Gradient(std::uint8_t hash, float x, float y) {
    constexpr float kDiagonal = 0.70710678f;
    constexpr float kGradients[8][2] = {{1, 0},
                                        {-1, 0},
                                        {0, 1},
                                        {0, -1},
                                        {kDiagonal, kDiagonal},
                                        {-kDiagonal, kDiagonal},
                                        {kDiagonal, -kDiagonal},
                                        {-kDiagonal, -kDiagonal}};
    const float* g = kGradients[hash & 7];
    return g[0] * x + g[1] * y;
}

// Wraps a lattice coordinate into the table, for any finite value however large.
int LatticeIndex(float floored) {
    double wrapped = std::fmod(static_cast<double>(floored), 256.0);
    // fmod keeps the sign of its input, so -1 must be moved up to 255.
    if (wrapped < 0) wrapped += 256.0;
    return static_cast<int>(wrapped) & 255;
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = Floor(x);
    const float fy = Floor(y);
    const int xi = LatticeIndex(fx);
    const int yi = LatticeIndex(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    const auto& p = kPermutation.p;
    // Hashes the cell's four corners; the first letter is the x side and the second the y side.
    // Adjacent cells get the same hash for a shared corner, which keeps the noise continuous.
    const std::uint8_t aa = p[p[xi] + yi];
    const std::uint8_t ab = p[p[xi] + yi + 1];
    const std::uint8_t ba = p[p[xi + 1] + yi];
    const std::uint8_t bb = p[p[xi + 1] + yi + 1];
    const float u = Fade(dx);
    const float v = Fade(dy);
    // Each gradient takes the offset from its own corner, hence the -1 on the far sides. At a
    // lattice point the blend leaves only a zero offset, so the noise there is 0.5.
    const float bottom = LerpUnclamped(Gradient(aa, dx, dy), Gradient(ba, dx - 1, dy), u);
    const float top = LerpUnclamped(Gradient(ab, dx, dy - 1), Gradient(bb, dx - 1, dy - 1), u);
    // Unit gradients keep 2D noise within +-sqrt(1/2); stretch that onto [0, 1].
    const float n = LerpUnclamped(bottom, top, v);
    return Clamp01(0.5f + n * 0.70710678f);
}

}  // namespace engine::Mathf
