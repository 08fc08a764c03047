#pragma once
#include "engine/physics/joint.h"
#include "engine/physics/joint_records.h"

namespace engine {

// Turns about `axis` only. The angle is in degrees, positive for the body turning about the axis
// relative to the connected side, zero where the joint first joined them; limits, motor and spring
// act on it.
class HingeJoint : public Joint {
    ENGINE_COMPONENT(HingeJoint, Joint)
public:
    bool useLimits = false;
    JointLimits limits;
    bool useMotor = false;
    JointMotor motor;
    bool useSpring = false;
    JointSpring spring;

    float Angle() const;     // degrees
    float Velocity() const;  // degrees per second

    void MakeKey(SettingsKey& key) const override;
    void Configure(btGeneric6DofSpring2Constraint& constraint) const override;
};

}  // namespace engine
