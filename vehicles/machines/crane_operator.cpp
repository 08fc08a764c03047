/*
 * Each frame this mirrors the crane's two stick inputs on the cab's levers and decides whether the
 * operator figure is shown. Awake looks up the crane and the animator where none was assigned, and
 * Update works without either of them. The crane is only read here, never changed, so its inputs
 * and its control flag are the single source for what the cab shows.
 */
#include "vehicles/machines/crane_operator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(CraneOperator)
void CraneOperator::Reflect(engine::TypeBuilder<CraneOperator>& t) {
    t.Field("targetCrane", &CraneOperator::targetCrane)
        .Field("rotationHandler", &CraneOperator::rotationHandler)
        .Field("rotationHandlerTargetRotation", &CraneOperator::rotationHandlerTargetRotation)
        .Field("stretchHandler", &CraneOperator::stretchHandler)
        .Field("stretchHandlerTargetRotation", &CraneOperator::stretchHandlerTargetRotation)
        .Field("handlerAngle", &CraneOperator::handlerAngle)
        .Field("craneOperatorAnimator", &CraneOperator::craneOperatorAnimator);
}

void CraneOperator::Awake() {
    if (!targetCrane) targetCrane = gameObject->GetComponentInParent<CraneControl>();
    if (!craneOperatorAnimator) craneOperatorAnimator = GetComponent<AnimatorIKControl>();
}

// The angles are a reference to the lever's own field, and only x and z are overwritten, so the
// configured y stays in the pose. With handlerAngle 30, an input of (0.5, -1) gives x = 15 and z =
// -30.
void CraneOperator::Tilt(const engine::Ref<engine::Transform>& lever, engine::Vector3& angles, float x, float z) {
    if (!lever) return;
    angles.x = x;
    angles.z = z;
    lever->SetLocalRotation(engine::Quaternion::Euler(angles));
}

void CraneOperator::Update() {
    if (craneOperatorAnimator) {
        engine::GameObject* figure = craneOperatorAnimator->gameObject;
        // Without a crane nobody can be controlling it, so the figure counts as shown.
        bool show = !(targetCrane && targetCrane->canControl);
        if (figure == gameObject) {
            // Hiding its own object would stop this very step, and the figure would never return.
            if (!reportedOwnObject_) {
                reportedOwnObject_ = true;
                engine::Log::Warning("CraneOperator " + gameObject->Name() +
                                         ": the figure is on the operator's own object; it stays shown.",
                                     gameObject);
            }
        } else if (figure->ActiveSelf() != show) {
            figure->SetActive(show);
        }
    }
    if (!targetCrane) return;
    Tilt(rotationHandler, rotationHandlerTargetRotation, handlerAngle * targetCrane->craneRotationInput.x,
         handlerAngle * targetCrane->craneRotationInput.y);
    Tilt(stretchHandler, stretchHandlerTargetRotation, handlerAngle * targetCrane->handerStretchInput.x,
         handlerAngle * targetCrane->handerStretchInput.y);
}
