#pragma once
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint_records.h"
#include "engine/physics/wheel_friction_curve.h"

namespace engine {

class PhysicsWorld;

namespace detail {
struct BodyProxy;
}

// Where a wheel stands on the ground, after the last step.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0;  // the suspension's load on the ground (N)
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Collider* collider = nullptr;
};

// A wheel of the nearest Rigidbody up the hierarchy, as a suspension ray: each physics step it
// casts from `center` down the object's -y over the suspension travel plus the radius, pushes the
// body up with a spring and damper, and grips the ground by the slip curves. The spring holds the
// wheel's share of the body's weight (its sprung mass) at `targetPosition` (1: fully extended, 0:
// fully compressed) and `spring` (N/m) and `damper` (N s/m) act around it. A body that its wheels
// cannot hold up alone (its centre of mass outside them, as on a semi-trailer) has no shares to
// hold: its springs carry what they are given from `targetPosition` down. The wheel spins from
// the motor torque, the brake torque, the ground's pull and `wheelDampingRate`, on the ground and
// in the air. Forces act at `forceAppPointDistance` above the base of the wheel. Positive steer
// turns right. Each wheel's grip is limited to what stops its slip within the step, which keeps
// heavy bodies steady at large steps. A disabled wheel exerts nothing and starts at rest again.
class WheelCollider : public Collider {
    ENGINE_COMPONENT(WheelCollider, Collider)
public:
    WheelCollider();

    Vector3 center;
    float radius = 0.5f;
    float mass = 20;
    float wheelDampingRate = 0.25f;
    float suspensionDistance = 0.3f;
    float forceAppPointDistance = 0;
    JointSpring suspensionSpring{35000, 4500, 0.5f};
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;
    float motorTorque = 0;  // N m, positive forward
    float brakeTorque = 0;  // N m
    float steerAngle = 0;   // degrees

    bool IsGrounded() const { return grounded_; }
    float Rpm() const;
    // The wheel's share of its body's mass, from where the wheels stand around the centre of mass.
    float SprungMass() const { return sprungMass_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Where the visible wheel goes: the wheel's centre on its suspension, turned by steer and spin.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    void OnEnable() override;
    void OnDisable() override;

    // Physics internals.
    detail::ShapeBuild BuildShape(Vector3 scale, bool onDynamicBody) const override;
    void MakeShapeKey(SettingsKey&) const override {}
    Vector3 ShapeCenter() const override { return center; }
    detail::ProxyRole Role() const override;
    // One step of a body's wheels, before Bullet's step: every suspension from the same state,
    // then every tyre's grip from the same state, so that no wheel goes first.
    static void SimulateWheels(detail::BodyProxy& body, PhysicsWorld& world, float dt);
    static void DistributeSprungMass(detail::BodyProxy& body);

private:
    struct Contact;
    void ResetState();
    void SpinFree(float dt);
    // Casts the suspension and finds its load; false in the air.
    bool Probe(detail::BodyProxy& body, PhysicsWorld& world, float dt, bool drives, Contact& contact);
    // The tyre's force on the ground plane; `share` is this wheel's part of the body's mass.
    Vector3 Grip(detail::BodyProxy& body, const Contact& contact, float dt, float share);

    float spin_ = 0;             // radians per second
    float rotationDegrees_ = 0;  // accumulated spin, for the visible wheel
    float extension_ = 0;        // centre below `center` along the suspension
    bool grounded_ = false;
    WheelHit hit_;
    float sprungMass_ = 0;
    float heldMass_ = 0;  // what the spring holds at the target position (zero on a body it cannot balance)
};

}  // namespace engine
