#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A box of `size` around `center` (the object's local space).
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider, Collider)
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    detail::ShapeBuild BuildShape(Vector3 scale, bool onDynamicBody) const override;
    void MakeShapeKey(SettingsKey& key) const override { key.Add(size); }
    Vector3 ShapeCenter() const override { return center; }
};

}  // namespace engine
