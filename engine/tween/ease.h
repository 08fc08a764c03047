#pragma once
#include <functional>

namespace engine {

// Easing kinds of the tween library, numbered as content stores them. Unset means the library's
// default (OutQuad for tweens, Linear for sequences).
enum class Ease {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the Back kinds, amplitude of the Elastic kinds, number of flashes of the Flash kinds.
inline constexpr float kDefaultOvershoot = 1.70158f;
// Period of the Elastic kinds (0 picks 0.3, or 0.45 for InOutElastic); damping of the Flash kinds
// in -1..1 (0 none, above 0 the flashes fade out toward the end, below 0 they grow from the start).
inline constexpr float kDefaultPeriod = 0;

// A custom curve from elapsed fraction (0..1) to progress (0 at the start, 1 at the end).
using EaseFunction = std::function<float(float)>;

// Progress of `kind` at the elapsed fraction `t` (clamped to 0..1). 0 and 1 map to exactly 0 and 1,
// except the Flash kinds with an even number of flashes, which end back at 0.
float EvaluateEase(Ease kind, float t, float overshootOrAmplitude = kDefaultOvershoot,
                   float period = kDefaultPeriod);

// The kind stored under `number`; numbers outside 0..35 give Unset and a log line.
Ease EaseFromNumber(int number);

}  // namespace engine
