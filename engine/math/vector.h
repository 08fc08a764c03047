/*
 * Defines small vector types that are passed by value and carry no state beyond their components.
 * The arithmetic operators are free functions written per type; a macro then builds compound
 * assignment, scaling from the left and equality out of them, so it has to be expanded after them.
 * Normalized and Distance are declared in the structs but defined at the end, because their bodies
 * need those operators. Lengthier operations such as Slerp and SmoothDamp are declared without a
 * body.
 */
#pragma once
// Vectors of the game's world: y up, z forward, x right. Equality is approximate, as gameplay
// code compares positions that went through float maths. The small operations are inline: they sit
// in every inner loop of physics and placement, and a call each costs more than the arithmetic.

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Needs no square root, so a range test is cheaper as SqrMagnitude() < r * r than through
    // Magnitude().
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;  // zero for a (near) zero vector
    // Index 0 is x and every other index gives y, so the caller keeps i within 0 and 1.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);  // inline below, with the operators
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to [0, 1]
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    // Multiplies component by component: (2, 3) and (4, 5) give (8, 15). There is no operator* for
    // two vectors, which keeps this distinct from Dot.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static float Angle(Vector2 from, Vector2 to);        // degrees, 0..180
    static float SignedAngle(Vector2 from, Vector2 to);  // degrees, counter-clockwise positive
    // velocity is read and written: the caller keeps one per smoothed value, starts it at zero and
    // passes the same one each frame.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}
    // With the conversion below, both directions are implicit. An operator between a Vector2 and a
    // Vector3 is therefore ambiguous, and one side must be converted by hand.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit, as gameplay code mixes them
    // Drops z, so a round trip through Vector2 flattens the vector: (1, 2, 3) comes back as (1, 2,
    // 0).
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;  // zero for a (near) zero vector
    // A vector too short to have a direction becomes zero here rather than keeping its value.
    void Normalize() { *this = Normalized(); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // Right cross Up is Forward: (1, 0, 0) and (0, 1, 0) give (0, 0, 1). Swapping the
        // arguments flips the sign.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);  // inline below, with the operators
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    // Turns the direction and blends the length separately, with t clamped to [0, 1].
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    // The turn limit is in radians, although Angle and SignedAngle return degrees.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    // The part of v along onNormal; this and ProjectOnPlane add up to v again.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // Unlike Project, this expects a unit normal.
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static float Angle(Vector3 from, Vector3 to);                      // degrees, 0..180
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);  // degrees, sign by axis
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Keeps the three components and appends w, with no default, so each caller has to choose it.
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);  // t clamped to [0, 1]
    // The last branch catches every index from 3 up, and negative ones too.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
};

struct Vector2Int {
    int x = 0, y = 0;
    // Integers have no rounding to forgive, so equality is exact here.
    bool operator==(const Vector2Int&) const = default;
};
struct Vector3Int {
    int x = 0, y = 0, z = 0;
    bool operator==(const Vector3Int&) const = default;
};

inline Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
inline Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
// One division per component rounds once; multiplying by a precomputed 1 / s would round twice and
// could change the last bit. A zero s gives infinities or NaN, so check lengths before dividing by
// them.
inline Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }

inline Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
inline Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
inline Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }

#define ENGINE_VECTOR_OPERATORS(V)                                                          \
    inline V operator*(float s, V a) { return a * s; }                                      \
    inline V& operator+=(V& a, V b) { return a = a + b; }                                   \
    inline V& operator-=(V& a, V b) { return a = a - b; }                                   \
    inline V& operator*=(V& a, float s) { return a = a * s; }                               \
    inline V& operator/=(V& a, float s) { return a = a / s; }                               \
    /* approximate: distance < 1e-5 */                                                      \
    inline bool operator==(V a, V b) { return (a - b).SqrMagnitude() < 1e-10f; }            \
    inline bool operator!=(V a, V b) { return !(a == b); }

// The integer vectors stay out: they have no arithmetic operators for the macro to build on.
ENGINE_VECTOR_OPERATORS(Vector2)
ENGINE_VECTOR_OPERATORS(Vector3)
ENGINE_VECTOR_OPERATORS(Vector4)
#undef ENGINE_VECTOR_OPERATORS

namespace detail {
// Below this length a vector has no usable direction.
inline constexpr float kNormalizeEpsilon = 1e-5f;
}  // namespace detail

inline Vector2 Vector2::Normalized() const {
    const float magnitude = Magnitude();
    // A NaN length fails the comparison as well, so such a vector also normalises to zero.
    return magnitude > detail::kNormalizeEpsilon ? *this / magnitude : Vector2{};
}
inline Vector3 Vector3::Normalized() const {
    const float magnitude = Magnitude();
    return magnitude > detail::kNormalizeEpsilon ? *this / magnitude : Vector3{};
}
inline float Vector2::Distance(Vector2 a, Vector2 b) {
    // The subtraction is why this body stands after the operators.
    return (a - b).Magnitude();
}
inline float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

}  // namespace engine
