/*
 * Implements the longer vector operations, mostly on templated helpers so that vectors of
 * different sizes share one formula. Turning works on unit vectors through TurnAxis and
 * RotateDirection, while lengths are interpolated separately and multiplied back in. Nothing here
 * keeps state between calls: a caller that smooths a value holds the velocity itself and passes it
 * in again.
 */
#include "engine/math/vector.h"

#include "engine/math/mathf.h"
#include "engine/math/smooth_damp.h"
#include "engine/math/turn_axis.h"

#include <cmath>

namespace engine {

namespace {

template <class V>
V LerpOf(V a, V b, float t) {
    // Exact at t = 0; at t = 1 rounding may leave the result a hair off b.
    return a + (b - a) * t;
}

template <class V>
V MoveTowardsOf(V current, V target, float maxDelta) {
    const V offset = target - current;
    const float distance = std::sqrt(offset.SqrMagnitude());
    // The zero test matters for a negative maxDelta, which the first test lets through: the step
    // below would then divide by zero.
    if (distance <= maxDelta || distance == 0) return target;
    // From (0, 0) towards (3, 4) with maxDelta 1 the distance is 5, so the offset is scaled by 0.2
    // to (0.6, 0.8).
    return current + offset * (maxDelta / distance);
}

template <class V>
V SmoothDampOf(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime,
                              [](V a, V b) { return V::Dot(a, b); });
}

// Turns unit vector `from` towards unit vector `to` by `radians`, in the plane they span.
Vector3 RotateDirection(Vector3 from, Vector3 to, float radians) {
    // TurnAxis also gives an axis for parallel and opposite vectors, where the cross product alone
    // has no direction.
    const Vector3 axis = detail::TurnAxis(from, to);
    // Rodrigues' rotation; `from` is perpendicular to `axis`, so the axial term vanishes.
    return from * std::cos(radians) + Vector3::Cross(axis, from) * std::sin(radians);
}

}  // namespace

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpOf(a, b, Mathf::Clamp01(t));
}
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return LerpOf(a, b, t);
}
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    return MoveTowardsOf(current, target, maxDelta);
}
Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

// atan2 of cross and dot stays accurate for nearly parallel vectors, where acos does not.
float Vector2::Angle(Vector2 from, Vector2 to) {
    return Mathf::Abs(SignedAngle(from, to));
}
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    // From (1, 0) to (0, 1) the cross is 1 and the dot 0, which gives +90; swapping the arguments
    // gives -90. Neither input needs unit length.
    return std::atan2(cross, Dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return SmoothDampOf(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpOf(a, b, Mathf::Clamp01(t));
}
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return LerpOf(a, b, t);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    // A vector this short has no direction to turn, so blend in a straight line.
    if (lengthA < detail::kNormalizeEpsilon || lengthB < detail::kNormalizeEpsilon) return LerpOf(a, b, t);
    const Vector3 directionA = a / lengthA;
    const Vector3 directionB = b / lengthB;
    const float radians = Angle(directionA, directionB) * Mathf::Deg2Rad;
    // Halfway from (1, 0, 0) to (0, 3, 0) this gives length 2 at 45 degrees; a straight Lerp would
    // cut the corner at length 1.58.
    return RotateDirection(directionA, directionB, radians * t) * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    return MoveTowardsOf(current, target, maxDelta);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float lengthCurrent = current.Magnitude();
    const float lengthTarget = target.Magnitude();
    if (lengthCurrent < detail::kNormalizeEpsilon || lengthTarget < detail::kNormalizeEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 directionCurrent = current / lengthCurrent;
    const Vector3 directionTarget = target / lengthTarget;
    const float radians = Angle(directionCurrent, directionTarget) * Mathf::Deg2Rad;
    // Within reach, take the target direction itself: turning by the full step would overshoot it.
    const Vector3 direction = radians <= maxRadiansDelta
                                  ? directionTarget
                                  : RotateDirection(directionCurrent, directionTarget, maxRadiansDelta);
    return direction * Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    // A normal too short to divide by projects to zero, so ProjectOnPlane then returns v
    // unchanged.
    if (sqrLength < Mathf::Epsilon) return Zero();
    // Dividing by the squared length means onNormal need not be a unit vector.
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // The normal must have unit length. Direction (1, -1, 0) against normal (0, 1, 0) has dot -1,
    // so twice the normal is added, giving (1, 1, 0).
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    // A zero vector always leaves here, so the division below never sees a zero length.
    if (sqrLength <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqrLength));
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Both arguments scale with the product of the two lengths, which cancels out, so no
    // normalising is needed.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The turn from Forward to Right has its cross along Up, so with axis Up the angle is +90, and
    // with axis Down -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return SmoothDampOf(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpOf(a, b, Mathf::Clamp01(t));
}

}  // namespace engine
