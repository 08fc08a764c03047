/*
 * Evaluates the light tween kinds, which have their own numbering. Spring, Shake and Punch are
 * computed here; the other kinds are translated by SharedKind and passed to EvaluateEase with its
 * default overshoot and period. Shake and Punch finish at 0, so a value driven by them ends where
 * it began.
 */
#include "engine/tween/light_ease.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// A swing past the end that dies out: 1 - cos(2.5 pi t) (1 - t)^2.2 starts at 0, overshoots
// twice and lands exactly on 1.
float Spring(float t) {
    // The fractional exponent needs 1 - t to be non-negative, which the caller's clamp ensures. At
    // t = 0.4 the cosine is -1 and the result is about 1.325.
    return 1 - std::cos(2.5f * kPi * t) * std::pow(1 - t, 2.2f);
}
// Three full swings either side of the start, shrinking to nothing.
float Shake(float t) {
    // Goes to both sides of 0: about 0.92 at t = 1/12 and -0.75 at t = 0.25.
    return std::sin(6 * kPi * t) * (1 - t);
}
// A quick push to the full value (near t = 0.1) that rings back to the start.
float Punch(float t) {
    if (t <= 0 || t >= 1) return 0;
    // At t = 0.1 the sine is 1, giving 0.81 * 1.3 = 1.053, slightly past the full value.
    return std::sin(5 * kPi * t) * std::pow(1 - t, 2.0f) * 1.3f;
}

// The kinds shared with the main library, in this library's numbering.
Ease SharedKind(LightEase kind) {
    // Kinds are paired by name; a cast would pick wrong curves because the two enums are numbered
    // separately.
    switch (kind) {
        case LightEase::OutQuad:
            return Ease::OutQuad;
        case LightEase::InQuad:
            return Ease::InQuad;
        case LightEase::InOutQuad:
            return Ease::InOutQuad;
        case LightEase::InCubic:
            return Ease::InCubic;
        case LightEase::OutCubic:
            return Ease::OutCubic;
        case LightEase::InOutCubic:
            return Ease::InOutCubic;
        case LightEase::InQuart:
            return Ease::InQuart;
        case LightEase::OutQuart:
            return Ease::OutQuart;
        case LightEase::InOutQuart:
            return Ease::InOutQuart;
        case LightEase::InQuint:
            return Ease::InQuint;
        case LightEase::OutQuint:
            return Ease::OutQuint;
        case LightEase::InOutQuint:
            return Ease::InOutQuint;
        case LightEase::InSine:
            return Ease::InSine;
        case LightEase::OutSine:
            return Ease::OutSine;
        case LightEase::InOutSine:
            return Ease::InOutSine;
        case LightEase::InExpo:
            return Ease::InExpo;
        case LightEase::OutExpo:
            return Ease::OutExpo;
        case LightEase::InOutExpo:
            return Ease::InOutExpo;
        case LightEase::InCirc:
            return Ease::InCirc;
        case LightEase::OutCirc:
            return Ease::OutCirc;
        case LightEase::InOutCirc:
            return Ease::InOutCirc;
        case LightEase::InBounce:
            return Ease::InBounce;
        case LightEase::OutBounce:
            return Ease::OutBounce;
        case LightEase::InOutBounce:
            return Ease::InOutBounce;
        case LightEase::InBack:
            return Ease::InBack;
        case LightEase::OutBack:
            return Ease::OutBack;
        case LightEase::InOutBack:
            return Ease::InOutBack;
        case LightEase::InElastic:
            return Ease::InElastic;
        case LightEase::OutElastic:
            return Ease::OutElastic;
        case LightEase::InOutElastic:
            return Ease::InOutElastic;
        default:
            // Kinds without a case, Curve among them, run as Linear. The three local curves are
            // handled before this function is called.
            return Ease::Linear;
    }
}

}  // namespace

float EvaluateLightEase(LightEase kind, float t) {
    // Repeated here because the three local curves do not pass through EvaluateEase, which cleans
    // its own input.
    if (std::isnan(t)) t = 0;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case LightEase::Spring:
            return Spring(t);
        case LightEase::Shake:
            return Shake(t);
        case LightEase::Punch:
            return Punch(t);
        default:
            return EvaluateEase(SharedKind(kind), t);
    }
}

LightEase LightEaseFromNumber(int number) {
    // Curve must stay the highest number for this check to hold. Unlike EaseFromNumber, a bad
    // number gives Linear, not the library default.
    if (number < 0 || number > static_cast<int>(LightEase::Curve)) {
        Log::Warning("Unknown light tween easing number " + std::to_string(number) + "; linear is used");
        return LightEase::Linear;
    }
    return static_cast<LightEase>(number);
}

}  // namespace engine
