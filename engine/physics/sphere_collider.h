#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A ball of `radius` around `center`; scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider, Collider)
public:
    Vector3 center;
    float radius = 0.5f;

    detail::ShapeBuild BuildShape(Vector3 scale, bool onDynamicBody) const override;
    void MakeShapeKey(SettingsKey& key) const override { key.Add(radius); }
    Vector3 ShapeCenter() const override { return center; }
};

}  // namespace engine
