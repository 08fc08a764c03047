#pragma once
#include "engine/core/reflection.h"
#include "engine/math/vector.h"

namespace engine {
class Transform;
}

// A stored world placement: position and Euler degrees of the rotation.
struct TransformInfo {
    engine::Vector3 position;
    engine::Vector3 rotation;

    void SaveInfo(const engine::Transform* transform);
    void LoadInfo(engine::Transform* transform) const;

    static void Reflect(engine::RecordBuilder<TransformInfo>& b) {
        b.Field("position", &TransformInfo::position).Field("rotation", &TransformInfo::rotation);
    }
};
