#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "vehicles/machines/animator_ik_control.h"
#include "vehicles/machines/crane_control.h"

// The crane cab's operator: tilts the two levers with the crane's stick inputs, and shows the
// figure while the crane is not under the player's control (the player works it from the
// dashboard then, and the camera looks at the spreader).
class CraneOperator : public engine::Behaviour {
    ENGINE_COMPONENT(CraneOperator, engine::Behaviour)
public:
    engine::Ref<CraneControl> targetCrane;
    engine::Ref<engine::Transform> rotationHandler;
    engine::Vector3 rotationHandlerTargetRotation;
    engine::Ref<engine::Transform> stretchHandler;
    engine::Vector3 stretchHandlerTargetRotation;
    float handlerAngle = 30;
    engine::Ref<AnimatorIKControl> craneOperatorAnimator;

    void Awake() override;
    void Update() override;

private:
    static void Tilt(const engine::Ref<engine::Transform>& lever, engine::Vector3& angles, float x, float z);
    bool reportedOwnObject_ = false;
};
