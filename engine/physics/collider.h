#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/physics/settings_key.h"

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderProxy;
struct ShapeBuild;
enum class ProxyRole;
}  // namespace detail

// Base of everything that collides, triggers and answers queries. A collider moves with the nearest
// Rigidbody among its object and its parents (a body's compound shape is built from the colliders
// of its child objects); without one it is static scenery. The enabled and trigger flags, the
// object's layer, its placement and every shape field may change at run time: the next physics
// step (or Physics::SyncTransforms) takes them in. Contacts are described in engine/physics/README.md.
class Collider : public Behaviour {
    ENGINE_COMPONENT(Collider, Behaviour)
public:
    ~Collider() override;

    bool isTrigger = false;
    // How much of the speed into this surface comes back out of a hit, 0 (none) to 1 (all); of two
    // surfaces that meet, the larger counts. A body takes the largest of its solids.
    float bounciness = 0;

    // The body this collider moves with; none for static scenery.
    Rigidbody* AttachedRigidbody() const;
    // World-space box around the collider as physics last placed it; empty while disabled.
    Bounds GetBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    // Physics internals.
    virtual detail::ShapeBuild BuildShape(Vector3 scale, bool onDynamicBody) const = 0;
    virtual void MakeShapeKey(SettingsKey& key) const = 0;
    // Centre of the shape in the collider's local space (before scale).
    virtual Vector3 ShapeCenter() const { return {}; }
    virtual detail::ProxyRole Role() const;
    detail::ColliderProxy* proxy = nullptr;
};

}  // namespace engine
