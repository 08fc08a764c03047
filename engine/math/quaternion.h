#pragma once
#include "engine/math/vector.h"

#include <cmath>

namespace engine {

// Rotations. Euler angles are degrees composed roll about z, then pitch about x, then yaw about y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped, shorter arc
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);  // normalised, t clamped, shorter arc
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static float Angle(Quaternion a, Quaternion b);  // degrees
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    Vector3 EulerAngles() const;  // each angle in [0, 360)
    Quaternion Normalized() const {
        const float length = std::sqrt(Dot(*this, *this));
        if (length < 1e-5f) return Identity();
        return {x / length, y / length, z / length, w / length};
    }
    void ToAngleAxis(float& degrees, Vector3& axis) const;
};

// Inline, and the very arithmetic GLM does (so results are the same bits as before): these run in
// every placement and wheel step.
inline Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
inline Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 uv = Vector3::Cross(axis, v);
    const Vector3 uuv = Vector3::Cross(axis, uv);
    return v + ((uv * q.w) + uuv) * 2.0f;
}
inline Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }
bool operator==(Quaternion a, Quaternion b);  // same rotation within a small angle
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

}  // namespace engine
