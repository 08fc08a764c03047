#pragma once
#include "engine/physics/joint.h"

namespace engine {

// Holds two bodies (or a body and the world) in their relative pose.
class FixedJoint : public Joint {
    ENGINE_COMPONENT(FixedJoint, Joint)
public:
    void Configure(btGeneric6DofSpring2Constraint& constraint) const override;
};

}  // namespace engine
