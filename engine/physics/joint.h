#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/physics/settings_key.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class Rigidbody;

namespace detail {
struct JointProxy;
}

// Base of the joints: holds the Rigidbody on its own object to `connectedBody` (or to the world
// when none). `anchor` and `axis` are in the object's local space; with
// `autoConfigureConnectedAnchor` the connected side's anchor is taken from where the anchor is when
// the joint joins the two (and written to `connectedAnchor`), else `connectedAnchor` is in the
// connected body's local space (the world's without one). `connectedBody` and every setting may
// change at run time; the next physics step (re)builds the joint, so settings made right after
// adding it count. All joints stand on Bullet's 6-DoF spring constraint, whose limits hold under
// load.
class Joint : public Component {
    ENGINE_COMPONENT(Joint, Component)
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis{1, 0, 0};
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor;
    bool enableCollision = false;

    void OnEnable() override;
    void OnDisable() override;

    // Physics internals.
    // The joint's second axis in local space (its frame is axis, this, and their cross product).
    virtual Vector3 SecondaryAxis() const;
    // Where the joint sits (a change moves where it joins the connected side).
    void MakeFrameKey(SettingsKey& key) const;
    // Everything it is built from.
    virtual void MakeKey(SettingsKey& key) const;
    // Locks, limits and drives of the six axes: x, y, z along, then about the frame's axes.
    virtual void Configure(btGeneric6DofSpring2Constraint& constraint) const = 0;
    detail::JointProxy* proxy = nullptr;
    bool reportedMissingBody = false;
};

}  // namespace engine
