#include "engine/math/quaternion.h"

#include "engine/math/glm_convert.h"
#include "engine/math/mathf.h"
#include "engine/math/turn_axis.h"

#include <cmath>

namespace engine {

namespace {

// 1 - |dot| below this: the two quaternions are the same rotation (within about 0.16 degrees).
constexpr float kSameRotationEpsilon = 1e-6f;

// Folds an angle in degrees into [0, 360); -0 and values that round up to 360 become 0.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f || result == 0.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const glm::quat yaw = glm::angleAxis(degrees.y * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(degrees.x * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(degrees.z * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
    return FromGlm(yaw * pitch * roll);
}

Vector3 Quaternion::EulerAngles() const {
    // Read the angles back from the rotation matrix R = Ry * Rx * Rz, in double for accuracy
    // near the poles.
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    const double r02 = 2 * (qx * qz + qw * qy);
    const double r22 = 1 - 2 * (qx * qx + qy * qy);
    const double r10 = 2 * (qx * qy + qw * qz);
    const double r11 = 1 - 2 * (qx * qx + qz * qz);
    const double r12 = 2 * (qy * qz - qw * qx);
    const double r00 = 1 - 2 * (qy * qy + qz * qz);
    const double r20 = 2 * (qx * qz - qw * qy);

    const double sinPitch = std::fmax(-1.0, std::fmin(1.0, -r12));
    const double pitch = std::asin(sinPitch);
    double yaw = 0;
    double roll = 0;
    if (std::fabs(sinPitch) < 0.999999) {
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis: give it all to yaw.
        yaw = std::atan2(-r20, r00);
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(pitch * kToDegrees), WrapDegrees(yaw * kToDegrees), WrapDegrees(roll * kToDegrees)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0) return Identity();
    return FromGlm(glm::angleAxis(degrees * Mathf::Deg2Rad, ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z.SqrMagnitude() == 0) return Identity();
    const Vector3 x = Vector3::Cross(up, z).Normalized();
    // With up along forward (or no up) any roll is as good as another: take the shortest turn.
    if (x.SqrMagnitude() == 0) return FromToRotation(Vector3::Forward(), z);
    const Vector3 y = Vector3::Cross(z, x);
    const glm::mat3 basis(ToGlm(x), ToGlm(y), ToGlm(z));  // columns: right, up, forward
    return FromGlm(glm::normalize(glm::quat_cast(basis)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0 || b.SqrMagnitude() == 0) return Identity();
    // GLM's rotation() loses opposite vectors to rounding; the turn axis handles them.
    return AngleAxis(Vector3::Angle(a, b), detail::TurnAxis(a, b));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength == 0) return Identity();
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    // GLM's slerp takes the shorter arc; its nearly-equal branch is a plain lerp, hence the normalise.
    return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), t)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    const Quaternion mixed{Mathf::LerpUnclamped(a.x, sign * b.x, t), Mathf::LerpUnclamped(a.y, sign * b.y, t),
                           Mathf::LerpUnclamped(a.z, sign * b.z, t),
                           Mathf::LerpUnclamped(a.w, sign * b.w, t)};
    return mixed.Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kSameRotationEpsilon ? 0.0f : 2.0f * std::acos(dot) * Mathf::Rad2Deg;
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalized();
    const float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (sinHalf < 1e-6f) {
        degrees = 0;
        axis = Vector3::Right();
        return;
    }
    degrees = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = Vector3{q.x, q.y, q.z} / sinHalf;
}

bool operator==(Quaternion a, Quaternion b) {
    return Mathf::Abs(Quaternion::Dot(a, b)) > 1.0f - kSameRotationEpsilon;
}

}  // namespace engine
