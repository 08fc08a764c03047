/*
 * Locks all six axes of a Bullet constraint, so the joint allows no relative movement or turning;
 * it adds no reflected fields of its own.
 */
#include "engine/physics/fixed_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER(FixedJoint)
void FixedJoint::Reflect(TypeBuilder<FixedJoint>&) {}

void FixedJoint::Configure(btGeneric6DofSpring2Constraint& constraint) const {
    // Equal lower and upper limits lock an axis.
    constraint.setLinearLowerLimit(btVector3(0, 0, 0));
    constraint.setLinearUpperLimit(btVector3(0, 0, 0));
    constraint.setAngularLowerLimit(btVector3(0, 0, 0));
    constraint.setAngularUpperLimit(btVector3(0, 0, 0));
}

}  // namespace engine
