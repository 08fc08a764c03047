/*
 * Maps an elapsed fraction to progress for each easing kind. EvaluateEase brings the fraction into
 * 0..1 and picks the curve, computing the sine, exponential and circular ones in place and passing
 * the others to helpers. Its last two parameters change meaning with the kind, and kinds outside
 * Elastic, Back and Flash ignore them. No state is kept between calls.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

float InPower(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}
float OutPower(float t, int power) {
    return 1 - std::pow(1 - t, static_cast<float>(power));
}
// The second half is the first turned about the middle, and both meet at 0.5. With power 3, t =
// 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
float InOutPower(float t, int power) {
    if (t < 0.5f)
        return std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power));
    return 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

// Four parabolas of equal steepness. The first rises to 1 at t = 1 / 2.75; each later one touches
// 1 at both ends and dips to its added constant in between. For example, t = 0.5 falls in the
// second and gives 0.765625.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Amplitude below 1 would not reach the end value; it is raised to 1 and the phase follows.
void ElasticShape(float amplitude, float period, float& a, float& s) {
    a = amplitude;
    if (a < 1) {
        a = 1;
        s = period / 4;
    } else {
        // The phase makes a * sin(s * 2 pi / period) equal 1, so the wave meets the end value
        // without a jump. Amplitude 1 and period 0.3 give s = 0.075. Here a is at least 1, which
        // keeps asin in its domain.
        s = period / kTwoPi * std::asin(1 / a);
    }
}

float InElastic(float t, float amplitude, float period) {
    // The ends are returned outright because the decaying power is still 2^-10 at the far end, not
    // 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float p = period == 0 ? 0.3f : period;
    float a, s;
    ElasticShape(amplitude, p, a, s);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float p = period == 0 ? 0.3f : period;
    float a, s;
    ElasticShape(amplitude, p, a, s);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float p = period == 0 ? 0.45f : period;
    float a, s;
    ElasticShape(amplitude, p, a, s);
    // Time now runs from -1 to 1, and both branches give 0.5 where they meet at 0.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

float InBack(float t, float s) {
    // Negative while t is below s / (s + 1). With the default overshoot that is up to about 0.63,
    // and the lowest value is about -0.1.
    return t * t * ((s + 1) * t - s);
}
float OutBack(float t, float s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
float InOutBack(float t, float s) {
    s *= 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

// The value goes to the end and back `flashes` times (rounded, at least one leg); odd counts end
// at the end value, even ones at the start. Each leg is shaped by `leg`; `damping` shrinks the
// swings toward the end (above 0) or toward the start (below 0).
float FlashCurve(float t, float flashes, float damping, float (*leg)(float)) {
    // The default overshoot of 1.70158 rounds to two legs: to the end value and back.
    int legs = std::max(1, static_cast<int>(std::lround(flashes)));
    float scaled = t * static_cast<float>(legs);
    // At t = 1 floor gives legs itself; the min keeps that moment in the last leg, with u = 1.
    int index = std::min(legs - 1, static_cast<int>(std::floor(scaled)));
    float u = leg(std::clamp(scaled - static_cast<float>(index), 0.0f, 1.0f));
    float wave = index % 2 == 0 ? u : 1 - u;
    float d = std::clamp(damping, -1.0f, 1.0f);
    if (d > 0) {
        float rest = legs % 2 == 1 ? 1.0f : 0.0f;
        // Pulls the wave toward the value it finishes on, ever harder as t grows. With two legs
        // and damping 1, t = 0.25 turns a linear 0.5 into 0.375.
        return rest + (wave - rest) * (1 - d * t);
    }
    // With damping -1 the same point gives 0.5 * 0.25 = 0.125, and the full swing is reached only
    // at t = 1.
    if (d < 0) return wave * (1 + d * (1 - t));
    return wave;
}

float LinearLeg(float u) {
    return u;
}
float InLeg(float u) {
    return u * u;
}
float OutLeg(float u) {
    return 1 - (1 - u) * (1 - u);
}
float InOutLeg(float u) {
    return InOutPower(u, 2);
}

}  // namespace

float EvaluateEase(Ease kind, float t, float overshootOrAmplitude, float period) {
    // Must come before the clamp, which lets NaN through because its comparisons are all false.
    if (std::isnan(t)) t = 0;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case Ease::Unset:
            // Recurses just once, as long as kDefaultEase is not itself Unset.
            return EvaluateEase(kDefaultEase, t, overshootOrAmplitude, period);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            // The float kHalfPi is not exactly a quarter turn, so the end value is not left to
            // rounding.
            return t >= 1 ? 1 : 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return t >= 1 ? 1 : std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return t >= 1 ? 1 : -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The power would give 2^-10 at t = 0, so the start is set by hand; at t = 1 it is
            // exactly 1. OutExpo is the mirror case.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 0.5f * (2 - std::pow(2.0f, -20 * t + 10));
        case Ease::InCirc:
            // The clamp above keeps the root's argument from going negative.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                            : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic:
            return InElastic(t, overshootOrAmplitude, period);
        case Ease::OutElastic:
            return OutElastic(t, overshootOrAmplitude, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshootOrAmplitude, period);
        case Ease::InBack:
            return InBack(t, overshootOrAmplitude);
        case Ease::OutBack:
            return OutBack(t, overshootOrAmplitude);
        case Ease::InOutBack:
            return InOutBack(t, overshootOrAmplitude);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case Ease::Flash:
            return FlashCurve(t, overshootOrAmplitude, period, LinearLeg);
        case Ease::InFlash:
            return FlashCurve(t, overshootOrAmplitude, period, InLeg);
        case Ease::OutFlash:
            return FlashCurve(t, overshootOrAmplitude, period, OutLeg);
        case Ease::InOutFlash:
            return FlashCurve(t, overshootOrAmplitude, period, InOutLeg);
    }
    // Reached by a value that matches no enumerator; it behaves as Linear.
    return t;
}

Ease EaseFromNumber(int number) {
    // The upper bound relies on InOutFlash being the highest number, so a kind added after it must
    // move the bound.
    if (number < 0 || number > static_cast<int>(Ease::InOutFlash)) {
        Log::Warning("Unknown easing number " + std::to_string(number) + "; the default easing is used");
        return Ease::Unset;
    }
    return static_cast<Ease>(number);
}

}  // namespace engine
