#pragma once

namespace engine {

// Easing kinds of the light tween library, by the numbers its content stores. The numbering is
// its own: note OutQuad (2) before InQuad (3). Once, Clamp, PingPong and Curve (35 to 38) are
// repetition kinds kept in the same numbering, not easings; they ease linearly.
enum class LightEase {
    None = 0,
    Linear = 1,
    OutQuad = 2,
    InQuad = 3,
    InOutQuad = 4,
    InCubic = 5,
    OutCubic = 6,
    InOutCubic = 7,
    InQuart = 8,
    OutQuart = 9,
    InOutQuart = 10,
    InQuint = 11,
    OutQuint = 12,
    InOutQuint = 13,
    InSine = 14,
    OutSine = 15,
    InOutSine = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InBounce = 23,
    OutBounce = 24,
    InOutBounce = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InElastic = 29,
    OutElastic = 30,
    InOutElastic = 31,
    Spring = 32,
    Shake = 33,
    Punch = 34,
    Once = 35,
    Clamp = 36,
    PingPong = 37,
    Curve = 38,
};

// Progress at the elapsed fraction `t` (clamped to 0..1). None and the repetition kinds are
// linear. Spring overshoots and settles on 1; Shake and Punch swing out and come back to 0, so a
// tween eased by them ends where it started.
float EvaluateLightEase(LightEase kind, float t);

// The kind stored under `number`; numbers outside 0..38 give Linear and a log line.
LightEase LightEaseFromNumber(int number);

}  // namespace engine
