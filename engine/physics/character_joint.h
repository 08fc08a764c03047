#pragma once
#include "engine/physics/joint.h"
#include "engine/physics/joint_records.h"

namespace engine {

// A ball joint: twists about `axis` between the low and high twist limits and swings about
// `swingAxis` by up to swing1 and about the third axis by up to swing2 (degrees; a swing limit is
// held below 90).
class CharacterJoint : public Joint {
    ENGINE_COMPONENT(CharacterJoint, Joint)
public:
    Vector3 swingAxis{0, 1, 0};
    SoftJointLimit lowTwistLimit{-20};
    SoftJointLimit highTwistLimit{70};
    SoftJointLimit swing1Limit{40};
    SoftJointLimit swing2Limit{40};

    Vector3 SecondaryAxis() const override;
    void MakeKey(SettingsKey& key) const override;
    void Configure(btGeneric6DofSpring2Constraint& constraint) const override;
};

}  // namespace engine
