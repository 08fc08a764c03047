#pragma once
#include "engine/physics/collider.h"

namespace engine {

// What a character controller's move ran into (flags add up).
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

// An upright capsule (`radius`, `height` with the caps, around `center`) that moves only when told
// to, sliding along what it meets; ground steeper than `slopeLimit` (degrees) counts as a side.
// It is not moved by physics, and bodies meet it as a kinematic obstacle; triggers see it.
class CharacterController : public Collider {
    ENGINE_COMPONENT(CharacterController, Collider)
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    float slopeLimit = 45;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Moves by `motion` at once (no gravity); returns the CollisionFlags met, as bits.
    int Move(Vector3 motion);
    // Moves at the horizontal `speed` for this step, falling under gravity until it stands on
    // something; true while grounded.
    bool SimpleMove(Vector3 speed);
    bool IsGrounded() const { return grounded_; }
    Vector3 Velocity() const { return velocity_; }
    int Flags() const { return flags_; }

    // Physics internals.
    detail::ShapeBuild BuildShape(Vector3 scale, bool onDynamicBody) const override;
    void MakeShapeKey(SettingsKey& key) const override;
    Vector3 ShapeCenter() const override { return center; }
    detail::ProxyRole Role() const override;

private:
    bool grounded_ = false;
    int flags_ = 0;
    Vector3 velocity_;
    Vector3 fallVelocity_;
};

}  // namespace engine
