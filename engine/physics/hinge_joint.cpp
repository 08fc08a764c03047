/*
 * Maps a hinge onto Bullet's 6-DoF spring constraint: the linear axes and two of the angular ones
 * are locked, and the first angular one, index 3, carries limits, motor and spring. Configure
 * turns degrees into radians, while Angle and Velocity turn Bullet's radians back. MakeKey adds
 * the settings that Configure reads to those of the base joint, so a setting added to one belongs
 * in the other.
 */
#include "engine/physics/hinge_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/math/mathf.h"
#include "engine/physics/physics_proxies.h"

namespace engine {

ENGINE_REGISTER(HingeJoint)
void HingeJoint::Reflect(TypeBuilder<HingeJoint>& t) {
    t.Field("useLimits", &HingeJoint::useLimits)
        .Field("limits", &HingeJoint::limits)
        .Field("useMotor", &HingeJoint::useMotor)
        .Field("motor", &HingeJoint::motor)
        .Field("useSpring", &HingeJoint::useSpring)
        .Field("spring", &HingeJoint::spring);
}

float HingeJoint::Angle() const {
    if (!proxy || !proxy->constraint) return 0;
    // getAngle returns what calculateTransforms last stored, so the stored value is refreshed from
    // the bodies' poses first.
    proxy->constraint->calculateTransforms();
    return proxy->constraint->getAngle(0) * Mathf::Rad2Deg;
}

float HingeJoint::Velocity() const {
    if (!proxy || !proxy->constraint) return 0;
    auto& c = *proxy->constraint;
    c.calculateTransforms();
    // Column 0 of frame A is the hinge axis in world space; the dot product below drops spin about
    // other axes.
    btVector3 hingeAxis = c.getCalculatedTransformA().getBasis().getColumn(0);
    btVector3 relative = c.getRigidBodyA().getAngularVelocity() - c.getRigidBodyB().getAngularVelocity();
    return relative.dot(hingeAxis) * Mathf::Rad2Deg;
}

void HingeJoint::MakeKey(SettingsKey& key) const {
    Joint::MakeKey(key);
    key.Add(useLimits);
    key.Add(limits.min);
    key.Add(limits.max);
    key.Add(useMotor);
    key.Add(motor.targetVelocity);
    key.Add(motor.force);
    key.Add(useSpring);
    key.Add(spring.spring);
    key.Add(spring.damper);
    key.Add(spring.targetPosition);
}

void HingeJoint::Configure(btGeneric6DofSpring2Constraint& constraint) const {
    constraint.setLinearLowerLimit(btVector3(0, 0, 0));
    constraint.setLinearUpperLimit(btVector3(0, 0, 0));
    // Lower above upper leaves the axis free.
    float lower = useLimits ? limits.min * Mathf::Deg2Rad : 1;
    float upper = useLimits ? limits.max * Mathf::Deg2Rad : -1;
    // Limits of -30 and 45 degrees become about -0.524 and 0.785 here; the zeros keep the other
    // two angles locked.
    constraint.setAngularLowerLimit(btVector3(lower, 0, 0));
    constraint.setAngularUpperLimit(btVector3(upper, 0, 0));
    constraint.enableMotor(3, useMotor);
    if (useMotor) {
        constraint.setTargetVelocity(3, motor.targetVelocity * Mathf::Deg2Rad);
        constraint.setMaxMotorForce(3, motor.force);
    }
    constraint.enableSpring(3, useSpring);
    if (useSpring) {
        constraint.setStiffness(3, spring.spring);
        constraint.setDamping(3, spring.damper);
        constraint.setEquilibriumPoint(3, spring.targetPosition * Mathf::Deg2Rad);
    }
}

}  // namespace engine
