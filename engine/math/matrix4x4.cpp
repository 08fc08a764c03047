#include "engine/math/matrix4x4.h"

#include "engine/math/glm_convert.h"
#include "engine/math/mathf.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    return Translate(position) * Rotate(rotation) * Scale(scale);
}

Matrix4x4 Matrix4x4::Translate(Vector3 position) {
    return FromGlm(glm::translate(glm::mat4(1.0f), ToGlm(position)));
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    return FromGlm(glm::mat4_cast(ToGlm(rotation)));
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return FromGlm(glm::scale(glm::mat4(1.0f), ToGlm(scale)));
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // A camera with a broken setting draws nothing sensible either way; identity at least stays finite.
    if (!(fovDegrees > 0 && fovDegrees < 180) || !(aspect > 0) || zNear == zFar) return Identity();
    return FromGlm(glm::perspective(fovDegrees * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) return Identity();
    return FromGlm(glm::ortho(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::View(Vector3 eye, Quaternion rotation) {
    // The world looks down +z, OpenGL's eye space down -z: flip z after undoing the camera's pose.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), ToGlm(eye)) * glm::mat4_cast(ToGlm(rotation));
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    return FromGlm(flipZ * glm::inverse(cameraToWorld));
}

Matrix4x4 Matrix4x4::Inverse() const {
    // GLM divides by the determinant: a singular matrix comes back infinite or NaN.
    const glm::mat4 inverse = glm::inverse(ToGlm(*this));
    const float* values = glm::value_ptr(inverse);
    bool finite = true;
    for (int i = 0; i < 16 && finite; ++i) finite = std::isfinite(values[i]);
    if (!finite) {
        Matrix4x4 zero;
        for (auto& column : zero.m)
            for (float& value : column) value = 0;
        return zero;
    }
    return FromGlm(inverse);
}

Matrix4x4 Matrix4x4::Transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 h = *this * Vector4(p, 1);
    // A point on the camera plane has no projection; leave it undivided rather than infinite.
    if (h.w == 0) return {h.x, h.y, h.z};
    return {h.x / h.w, h.y / h.w, h.z / h.w};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

}  // namespace engine
