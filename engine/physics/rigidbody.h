#pragma once
#include "engine/core/component.h"
#include "engine/core/enum_values.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

namespace detail {
struct BodyProxy;
}

// How AddForce and its kin act: a force (N) or an acceleration over the step, or an impulse (N s)
// or a velocity change at once.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Axes a body may not move along or turn about, in world axes; flags add up (content: a number).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
// Combined with |, so content may give any mix of the named bits.
template <>
struct IsFlagsEnum<RigidbodyConstraints> : std::true_type {};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body that physics moves: the colliders of its object and of its children (down to the next
// body) make its shape. Physics writes its pose to the transform after each step; a pose written
// to the transform by anyone else is taken as a teleport (a dynamic body keeps its velocity), and a
// kinematic body follows its transform (moving its parent moves it), pushing dynamic bodies on its
// way. Settings are reflected under their lower-case names (mass, drag, angularDrag, useGravity,
// isKinematic, constraints, centerOfMass, maxAngularVelocity).
class Rigidbody final : public Component {
    ENGINE_COMPONENT(Rigidbody, Component)
public:
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return isKinematic_; }
    // Kinematic to dynamic starts at rest.
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    float MaxAngularVelocity() const { return maxAngularVelocity_; }  // radians per second
    void SetMaxAngularVelocity(float radiansPerSecond);

    // Local centre of mass (the transform's space); computed from the colliders until set.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;
    // Diagonal of the inertia tensor about the centre of mass, in the body's axes.
    Vector3 InertiaTensor() const;

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vector3 velocity);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    Vector3 GetRelativePointVelocity(Vector3 localPoint) const;

    // The pose as physics holds it.
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Moves a kinematic body there over the next step (pushing what is in the way); a dynamic body
    // is placed there at the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    // Physics internals.
    detail::BodyProxy* proxy = nullptr;
    bool HasCenterOfMass() const;
    Vector3 ExplicitCenterOfMass() const { return centerOfMass_; }

private:
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7;
    Vector3 centerOfMass_{Mathf::Infinity, 0, 0};  // x infinite: computed from the colliders
    // Kept while the body is out of the world, so values set before it is enabled apply.
    Vector3 velocity_;
    Vector3 angularVelocity_;
};

}  // namespace engine
