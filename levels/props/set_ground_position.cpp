/*
 * Moves an object onto the highest surface found by a vertical ray through its position. Awake and
 * Start can each trigger the move by their own flag, and both go through the same probe, which the
 * static overload also offers without a component.
 */
#include "levels/props/set_ground_position.h"

#include <string>

#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

ENGINE_REGISTER(SetGroundPosition)
void SetGroundPosition::Reflect(engine::TypeBuilder<SetGroundPosition>& t) {
    t.Field("groundLayer", &SetGroundPosition::groundLayer)
        .Field("groundDetectOffset", &SetGroundPosition::groundDetectOffset)
        .Field("upOffset", &SetGroundPosition::upOffset)
        .Field("setTOGroundInAwake", &SetGroundPosition::setTOGroundInAwake)
        .Field("setTOGroundStart", &SetGroundPosition::setTOGroundStart)
        .Field("groundPosiiton", &SetGroundPosition::groundPosiiton)
        .Method("SetTOGround", &SetGroundPosition::SetTOGround);
}

void SetGroundPosition::Awake() {
    if (setTOGroundInAwake) SetTOGround();
}

void SetGroundPosition::Start() {
    if (setTOGroundStart) SetTOGround();
}

void SetGroundPosition::SetTOGround() {
    SetToGroundPosiiton(gameObject, upOffset);
}

void SetGroundPosition::SetToGroundPosiiton(engine::GameObject* targetObject, float targetUpOffset) {
    if (!targetObject) return;
    // While it is inactive its own colliders are not in the way of the probe.
    targetObject->SetActive(false);
    // `groundPosiiton` holds the final position, lift included, and not the bare hit point.
    groundPosiiton =
        GetGroundPosition(targetObject->transform->Position()) + engine::Vector3{0, targetUpOffset, 0};
    targetObject->transform->SetPosition(groundPosiiton);
    // The object ends up active whatever its state was before the call.
    targetObject->SetActive(true);
}

engine::Vector3 SetGroundPosition::GetGroundPosition(engine::Vector3 sourcePosition, float detectOffset,
                                                     int layerMask) {
    // The result starts at the ray's lower end. With a source at y 5 and an offset of 1 the ray
    // runs from 6 down to 4; hits at 4.3 and 5.2 that both count give 5.2, and no hit gives 4.
    engine::Vector3 result = sourcePosition - engine::Vector3{0, detectOffset, 0};
    engine::Vector3 origin = sourcePosition + engine::Vector3{0, detectOffset, 0};
    // Triggers have to be reported here, or the "Ground" name test below could never admit one.
    for (const auto& hit : engine::Physics::RaycastAll(origin, engine::Vector3::Down(), 2 * detectOffset,
                                                       layerMask, engine::QueryTriggerInteraction::Collide)) {
        if (!hit.collider) continue;
        bool counts =
            !hit.collider->isTrigger || hit.collider->gameObject->Name().find("Ground") != std::string::npos;
        // Comparing heights makes the order in which the hits arrive irrelevant.
        if (counts && hit.point.y > result.y) result = hit.point;
    }
    return result;
}
