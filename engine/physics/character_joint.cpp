/*
 * Turns twist and swing limits given in degrees into the ranges of a Bullet six-axis constraint.
 * SecondaryAxis supplies the swing direction, MakeKey adds the limit values to the settings key,
 * and Configure writes the ranges in radians.
 */
#include "engine/physics/character_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/math/mathf.h"

namespace engine {

ENGINE_REGISTER(CharacterJoint)
void CharacterJoint::Reflect(TypeBuilder<CharacterJoint>& t) {
    t.Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit);
}

Vector3 CharacterJoint::SecondaryAxis() const {
    // Removes the part of swingAxis that lies along the twist axis: for axis (1,0,0) and swingAxis
    // (1,1,0) the dot product is 1 and (0,1,0) is left. A parallel or zero swingAxis leaves almost
    // nothing to normalize, so the base class picks the direction.
    Vector3 a = axis.Normalized();
    Vector3 swing = swingAxis - a * Vector3::Dot(swingAxis, a);
    return swing.SqrMagnitude() > 1e-8f ? swing.Normalized() : Joint::SecondaryAxis();
}

void CharacterJoint::MakeKey(SettingsKey& key) const {
    Joint::MakeKey(key);
    key.Add(lowTwistLimit.limit);
    key.Add(highTwistLimit.limit);
    key.Add(swing1Limit.limit);
    key.Add(swing2Limit.limit);
}

void CharacterJoint::Configure(btGeneric6DofSpring2Constraint& constraint) const {
    // The middle axis of Bullet's angle order cannot reach 90 degrees.
    auto swing = [](float degrees) { return std::min(std::fabs(degrees), 89.0f) * Mathf::Deg2Rad; };
    constraint.setLinearLowerLimit(btVector3(0, 0, 0));
    constraint.setLinearUpperLimit(btVector3(0, 0, 0));
    // Twist keeps its signed limits, so the defaults allow -20 to 70 degrees, while a swing limit
    // of 40 becomes -40 to 40.
    constraint.setAngularLowerLimit(btVector3(lowTwistLimit.limit * Mathf::Deg2Rad, -swing(swing1Limit.limit),
                                              -swing(swing2Limit.limit)));
    constraint.setAngularUpperLimit(
        btVector3(highTwistLimit.limit * Mathf::Deg2Rad, swing(swing1Limit.limit), swing(swing2Limit.limit)));
}

}  // namespace engine
