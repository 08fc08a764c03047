#pragma once
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Keeps a figure's limb on a target (a hand on a rail, a foot on a pedal): in the animator's
// inverse-kinematics pass the limb's goal is `offset` in the target's space, with the target's
// rotation, its weight easing in from 0 to 1 over half a second after the component is enabled.
class SetIKPosition : public engine::Behaviour, public engine::AnimatorIKHandler {
    ENGINE_COMPONENT(SetIKPosition, engine::Behaviour)
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Animator> animator;
    engine::AvatarIKGoal type = engine::AvatarIKGoal::LeftFoot;
    engine::Vector3 offset;
    float weight = 0;
    engine::Vector3 pos;

    void OnAnimatorIK(int layerIndex) override;

    void OnEnable() override;
    void OnDisable() override;
};
