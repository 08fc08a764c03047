#pragma once
#include "engine/physics/joint.h"
#include "engine/physics/joint_records.h"

namespace engine {

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

// Each of the six axes (along and about `axis`, `secondaryAxis` and their cross product) locked,
// limited or free. Linear limits are `linearLimit` either way from the anchor; the angular x axis
// turns between its low and high limits, y and z by up to their limit either way (held below 90).
class ConfigurableJoint : public Joint {
    ENGINE_COMPONENT(ConfigurableJoint, Joint)
public:
    Vector3 secondaryAxis{0, 1, 0};
    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit linearLimit;
    SoftJointLimit lowAngularXLimit;
    SoftJointLimit highAngularXLimit;
    SoftJointLimit angularYLimit;
    SoftJointLimit angularZLimit;

    Vector3 SecondaryAxis() const override;
    void MakeKey(SettingsKey& key) const override;
    void Configure(btGeneric6DofSpring2Constraint& constraint) const override;
};

}  // namespace engine
