#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "vehicles/machines/figure_ik.h"

struct IKConfigure {
    bool ikActive = false;
    AvatarIKGoal targetIk = AvatarIKGoal::LeftHand;
    engine::Ref<engine::Transform> targetTransform;
    float weight = 1;
    static void Reflect(engine::RecordBuilder<IKConfigure>& r);
};

struct IKHintConfigure {
    bool ikActive = false;
    AvatarIKHint targetIkHint = AvatarIKHint::LeftElbow;
    engine::Ref<engine::Transform> targetTransform;
    float weight = 1;
    static void Reflect(engine::RecordBuilder<IKHintConfigure>& r);
};

// Pins chosen limbs of an animated figure to target points (the crane levers' knobs) with
// weights, and steers elbows and knees toward hint points. The goal markers are hidden.
class AnimatorIKControl : public engine::Behaviour {
    ENGINE_COMPONENT(AnimatorIKControl, engine::Behaviour)
public:
    engine::Ref<FigureIK> animator;
    std::vector<IKConfigure> iKConfigures;
    std::vector<IKHintConfigure> iKHintConfigures;

    void EnableRender() { ToggleTargetTransformRender(true); }
    void DisableRender() { ToggleTargetTransformRender(false); }
    void ToggleTargetTransformRender(bool flag);
    void SetIkControlWeight(float targetHeigh);
    void SetTargetIkControlWeight(AvatarIKGoal targetIk, float targetHeigh);
    void SetIkHintControlWeight(float targetHeigh);
    void SetTargetIkHintControlWeight(AvatarIKHint targetIkHint, float targetHeigh);
    // The inverse-kinematics pass of the figure's animator.
    void OnAnimatorIK(int layerIndex);

    void Awake() override;
    // The animation step: the pass, then the figure takes its goals.
    void LateUpdate() override;
};
