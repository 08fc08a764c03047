/*
 * Translates per-axis motion modes and limits into the lower and upper limits of a Bullet six-axis
 * constraint. Configure passes each axis through Range, which encodes locked, limited or free as a
 * pair of numbers, first for the linear axes and then for the angular ones. MakeKey gathers the
 * same modes and limits into the settings key.
 */
#include "engine/physics/configurable_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/math/mathf.h"

namespace engine {

ENGINE_REGISTER(ConfigurableJoint)
void ConfigurableJoint::Reflect(TypeBuilder<ConfigurableJoint>& t) {
    t.Field("secondaryAxis", &ConfigurableJoint::secondaryAxis)
        .Field("xMotion", &ConfigurableJoint::xMotion)
        .Field("yMotion", &ConfigurableJoint::yMotion)
        .Field("zMotion", &ConfigurableJoint::zMotion)
        .Field("angularXMotion", &ConfigurableJoint::angularXMotion)
        .Field("angularYMotion", &ConfigurableJoint::angularYMotion)
        .Field("angularZMotion", &ConfigurableJoint::angularZMotion)
        .Field("linearLimit", &ConfigurableJoint::linearLimit)
        .Field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit)
        .Field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit)
        .Field("angularYLimit", &ConfigurableJoint::angularYLimit)
        .Field("angularZLimit", &ConfigurableJoint::angularZLimit);
}

Vector3 ConfigurableJoint::SecondaryAxis() const {
    // Only the part of secondaryAxis at right angles to axis is used: axis (0,1,0) with
    // secondaryAxis (1,1,0) gives (1,0,0). When the two are parallel, what remains is too short to
    // normalize and the base class chooses.
    Vector3 a = axis.Normalized();
    Vector3 second = secondaryAxis - a * Vector3::Dot(secondaryAxis, a);
    return second.SqrMagnitude() > 1e-8f ? second.Normalized() : Joint::SecondaryAxis();
}

void ConfigurableJoint::MakeKey(SettingsKey& key) const {
    Joint::MakeKey(key);
    for (auto motion : {xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion})
        key.Add(static_cast<int>(motion));
    for (auto& limit : {linearLimit, lowAngularXLimit, highAngularXLimit, angularYLimit, angularZLimit})
        key.Add(limit.limit);
}

namespace {

// Lower above upper leaves an axis free; equal ones lock it.
void Range(ConfigurableJointMotion motion, float low, float high, float& lower, float& upper) {
    switch (motion) {
        case ConfigurableJointMotion::Locked:
            lower = upper = 0;
            break;
        case ConfigurableJointMotion::Limited:
            lower = low;
            upper = high;
            break;
        default:
            // Free, and any value outside the enum, gets a reversed pair; only its order matters,
            // not its size.
            lower = 1;
            upper = -1;
            break;
    }
}

}  // namespace

void ConfigurableJoint::Configure(btGeneric6DofSpring2Constraint& constraint) const {
    // The absolute value keeps lower at or below upper: a limit of -2 still gives -2 to 2, where
    // the raw sign would free the axis.
    float reach = std::fabs(linearLimit.limit);
    btVector3 lower, upper;
    const ConfigurableJointMotion linear[3] = {xMotion, yMotion, zMotion};
    for (int i = 0; i < 3; ++i) Range(linear[i], -reach, reach, lower[i], upper[i]);
    constraint.setLinearLowerLimit(lower);
    constraint.setLinearUpperLimit(upper);
    auto swing = [](float degrees) { return std::min(std::fabs(degrees), 89.0f) * Mathf::Deg2Rad; };
    // The constraint has copied the linear limits, so both vectors can be reused. Signs count
    // here: low -20 and high 70 are taken as they are, and low above high would leave the axis
    // free.
    Range(angularXMotion, lowAngularXLimit.limit * Mathf::Deg2Rad, highAngularXLimit.limit * Mathf::Deg2Rad,
          lower[0], upper[0]);
    Range(angularYMotion, -swing(angularYLimit.limit), swing(angularYLimit.limit), lower[1], upper[1]);
    Range(angularZMotion, -swing(angularZLimit.limit), swing(angularZLimit.limit), lower[2], upper[2]);
    constraint.setAngularLowerLimit(lower);
    constraint.setAngularUpperLimit(upper);
}

}  // namespace engine
