// The easing kinds of the recycling list's jumps: the classic curves by name, with the list's own
// spring, and the InOut kinds built from the In curve on the first half and the Out curve on the
// second.
#include "framework/ui/recycling_scroller.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace {

using Curve = float (*)(float);

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
// A quarter of kElasticPeriod, so ElasticWave(0) is sin(-pi/2) = -1 and the elastic curves meet 0
// and 1 at their strong end; change the two together.
constexpr float kElasticPhase = 0.075f;

// Each Out curve is its In curve turned round, 1 - In(1 - t): InQuad(0.5) is 0.25 and OutQuad(0.5)
// is 0.75. Odd powers of t - 1 keep the minus sign, even ones need it put back.
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return -t * (t - 2); }
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { return std::pow(t - 1, 3.0f) + 1; }
float InQuart(float t) { return std::pow(t, 4.0f); }
float OutQuart(float t) { return -(std::pow(t - 1, 4.0f) - 1); }
float InQuint(float t) { return std::pow(t, 5.0f); }
float OutQuint(float t) { return std::pow(t - 1, 5.0f) + 1; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float OutSine(float t) { return std::sin(t * kPi / 2); }
// Starts at 2^-10, about 0.001, not at 0; OutExpo likewise ends at about 0.999, so the exact end
// position can't come from this curve.
float InExpo(float t) { return std::pow(2.0f, 10 * (t - 1)); }
float OutExpo(float t) { return 1 - std::pow(2.0f, -10 * t); }
// Needs t within [0, 1]: beyond 1 the root is of a negative number and gives NaN.
float InCirc(float t) { return -(std::sqrt(1 - t * t) - 1); }
float OutCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }

// Four parabolas that meet at 1. As k is 2.75 squared, the first reaches 1 at t = 1 / 2.75; the
// next dips to 0.75 at 1.5 / 2.75 and is back at 0.25 + 0.75 = 1 at 2 / 2.75.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Negative while t < s / (s + 1), so the move first backs away from its target: by up to 10% of
// the distance for kBackOvershoot.
float InBackWith(float t, float s) { return t * t * ((s + 1) * t - s); }
float OutBackWith(float t, float s) { return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1; }
float InBack(float t) { return InBackWith(t, kBackOvershoot); }
float OutBack(float t) { return OutBackWith(t, kBackOvershoot); }
// InOut halves the curve, so the larger overshoot, about 20% here, comes out as 10% again.
float InBackWide(float t) { return InBackWith(t, kBackOvershoot * 1.525f); }
float OutBackWide(float t) { return OutBackWith(t, kBackOvershoot * 1.525f); }

float ElasticWave(float t) { return std::sin((t - kElasticPhase) * 2 * kPi / kElasticPeriod); }
float InElastic(float t) {
    // The formula misses 0 slightly here, by about 2^-11; OutElastic misses 1 likewise.
    if (t == 0) return 0;
    if (t == 1) return 1;
    return -std::pow(2.0f, 10 * (t - 1)) * ElasticWave(t - 1);
}
float OutElastic(float t) {
    if (t == 0) return 0;
    if (t == 1) return 1;
    return std::pow(2.0f, -10 * t) * ElasticWave(t) + 1;
}
float InOutElastic(float t) {
    if (t == 0) return 0;
    float u = t * 2;
    if (u == 2) return 1;
    // Same result as InOut with InElastic and OutElastic; both branches tend to 0.5 at u = 1.
    if (u < 1) return -0.5f * std::pow(2.0f, 10 * (u - 1)) * ElasticWave(u - 1);
    return 0.5f * std::pow(2.0f, -10 * (u - 1)) * ElasticWave(u - 1) + 1;
}

float Spring(float t) {
    // Above 1 the base 1 - t would be negative, and its power of 2.2 NaN.
    t = engine::Mathf::Clamp01(t);
    // The sine term fades to 0 as t reaches 1, leaving exactly 1. On the way it overshoots: t =
    // 0.5 already gives about 1.05.
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

// The halves join at 0.5 only if in(1) is 1 and out(0) is 0. With the quad pair, t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875.
float InOut(Curve in, Curve out, float t) {
    if (t < 0.5f) return in(t * 2) / 2;
    return out(t * 2 - 1) / 2 + 0.5f;
}

}  // namespace

// Only linear, immediate and spring clamp t, so callers keep it in range. Back, elastic and spring
// kinds return values outside start..end on the way.
float RecyclingScroller::Ease(TweenType tweenType, float start, float end, float t) {
    float f;
    switch (tweenType) {
        case TweenType::immediate:
        case TweenType::linear: f = engine::Mathf::Clamp01(t); break;
        case TweenType::spring: f = Spring(t); break;
        case TweenType::easeInQuad: f = InQuad(t); break;
        case TweenType::easeOutQuad: f = OutQuad(t); break;
        case TweenType::easeInOutQuad: f = InOut(InQuad, OutQuad, t); break;
        case TweenType::easeInCubic: f = InCubic(t); break;
        case TweenType::easeOutCubic: f = OutCubic(t); break;
        case TweenType::easeInOutCubic: f = InOut(InCubic, OutCubic, t); break;
        case TweenType::easeInQuart: f = InQuart(t); break;
        case TweenType::easeOutQuart: f = OutQuart(t); break;
        case TweenType::easeInOutQuart: f = InOut(InQuart, OutQuart, t); break;
        case TweenType::easeInQuint: f = InQuint(t); break;
        case TweenType::easeOutQuint: f = OutQuint(t); break;
        case TweenType::easeInOutQuint: f = InOut(InQuint, OutQuint, t); break;
        case TweenType::easeInSine: f = InSine(t); break;
        case TweenType::easeOutSine: f = OutSine(t); break;
        // One cosine covers both halves, equal to joining InSine and OutSine.
        case TweenType::easeInOutSine: f = -(std::cos(kPi * t) - 1) / 2; break;
        case TweenType::easeInExpo: f = InExpo(t); break;
        case TweenType::easeOutExpo: f = OutExpo(t); break;
        case TweenType::easeInOutExpo: f = InOut(InExpo, OutExpo, t); break;
        case TweenType::easeInCirc: f = InCirc(t); break;
        case TweenType::easeOutCirc: f = OutCirc(t); break;
        case TweenType::easeInOutCirc: f = InOut(InCirc, OutCirc, t); break;
        case TweenType::easeInBounce: f = InBounce(t); break;
        case TweenType::easeOutBounce: f = OutBounce(t); break;
        case TweenType::easeInOutBounce: f = InOut(InBounce, OutBounce, t); break;
        case TweenType::easeInBack: f = InBack(t); break;
        case TweenType::easeOutBack: f = OutBack(t); break;
        case TweenType::easeInOutBack: f = InOut(InBackWide, OutBackWide, t); break;
        case TweenType::easeInElastic: f = InElastic(t); break;
        case TweenType::easeOutElastic: f = OutElastic(t); break;
        case TweenType::easeInOutElastic: f = InOutElastic(t); break;
        // A number outside the enum moves linearly, so f is always set.
        default: f = engine::Mathf::Clamp01(t); break;
    }
    // From 100 to 300 with easeInQuad at t = 0.5, f is 0.25 and the result 150; end may be below
    // start.
    return start + (end - start) * f;
}
