#pragma once
// Conversions between the engine's maths types and GLM, for the maths sources only: the rest of
// the engine never sees GLM.
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>

namespace engine {

inline glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec4 ToGlm(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
inline glm::quat ToGlm(Quaternion q) {
    return glm::quat(q.w, q.x, q.y, q.z);  // GLM takes w first
}

inline glm::mat4 ToGlm(const Matrix4x4& m) {
    return glm::make_mat4(m.Data());
}

inline Vector3 FromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vector4 FromGlm(glm::vec4 v) {
    return {v.x, v.y, v.z, v.w};
}
inline Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline Matrix4x4 FromGlm(const glm::mat4& g) {
    // Both are sixteen column-major floats.
    Matrix4x4 m;
    std::memcpy(m.m, glm::value_ptr(g), sizeof m.m);
    return m;
}

}  // namespace engine
