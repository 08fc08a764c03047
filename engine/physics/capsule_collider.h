#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A capsule of `radius` and total `height` (caps included) around `center`, along the local axis
// `direction` (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider, Collider)
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    detail::ShapeBuild BuildShape(Vector3 scale, bool onDynamicBody) const override;
    void MakeShapeKey(SettingsKey& key) const override;
    Vector3 ShapeCenter() const override { return center; }
};

namespace detail {
// The capsule shape shared by CapsuleCollider and CharacterController.
ShapeBuild BuildCapsule(float radius, float height, int direction, Vector3 scale);
}  // namespace detail

}  // namespace engine
