#pragma once
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float MaxValue = std::numeric_limits<float>::max();  // 3.4028235e38
inline constexpr float Epsilon = 1.401298e-45f;

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
// a + b, held at the ends of the range of int instead of wrapping (saved numbers may be anything).
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);  // clamped; 0 when a == b
float LerpAngle(float a, float b, float t);        // shorter arc, t clamped
float MoveTowardsAngle(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);  // shortest difference in (-180, 180]
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
bool Approximately(float a, float b);
inline float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }  // 1 for zero and positive, -1 for negative
int RoundToInt(float f);  // halves to even
int FloorToInt(float f);
int CeilToInt(float f);
float Round(float f);
// Smooth 2D gradient noise in [0, 1], repeatable for the same inputs.
float PerlinNoise(float x, float y);

inline float Abs(float f) { return std::fabs(f); }
inline int Abs(int i) { return i < 0 ? -i : i; }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
inline float Sqrt(float f) { return std::sqrt(f); }
// Inline: wheels and controllers call it in their inner loops.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Sin(float f) { return std::sin(f); }
inline float Cos(float f) { return std::cos(f); }
inline float Tan(float f) { return std::tan(f); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Exp(float f) { return std::exp(f); }
inline float Log(float f) { return std::log(f); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }

}  // namespace engine::Mathf
