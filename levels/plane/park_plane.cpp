/*
 * Takes over a plane when its marker enters the trigger: physics and player control go off first,
 * then the glide starts and the throttle is cut. The aircraft state is kept in a field because
 * CloseAudio needs it only later, when the delayed call fires.
 */
#include "levels/plane/park_plane.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "framework/core/notification_center.h"

ENGINE_REGISTER(ParkPlane)
void ParkPlane::Reflect(engine::TypeBuilder<ParkPlane>& t) {
    t.Field("ParkObjName", &ParkPlane::ParkObjName)
        .Field("fixedPosition", &ParkPlane::fixedPosition)
        .Field("moveTime", &ParkPlane::moveTime)
        .Method("CloseAudio", &ParkPlane::CloseAudio);
}

void ParkPlane::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject->Name() != ParkObjName) return;
    // The marker is a part of the plane, so the components are looked up on the root object.
    engine::GameObject* plane = other->transform->Root()->gameObject;
    if (plane->Name().find("Plane") == std::string::npos) return;
    target = plane->GetComponent<PlaneMachineCtrl>();
    // A kinematic body is not pushed by forces or gravity, which would otherwise fight the glide.
    if (auto* body = plane->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    airCraftController = plane->GetComponent<AirCraftController>();
    if (airCraftController) airCraftController->canControl = false;
    if (fixedPosition) {
        engine::Tweens::Move(plane->transform, fixedPosition->Position(), moveTime);
        engine::Tweens::LocalRotate(plane->transform, fixedPosition->EulerAngles(), moveTime);
    } else {
        engine::Log::Warning("ParkPlane " + gameObject->Name() + ": no resting place set", this);
    }
    if (airCraftController) airCraftController->SetThrottle(0);
    airCraftState = plane->GetComponent<AirCraftState>();
    // The delay equals the glide time, and the call is made even when no resting place is set.
    Invoke("CloseAudio", moveTime);
    NotificationCenter::DefaultCenter()->PostNotification(this, "PlaneWheelLowed");
}

void ParkPlane::CloseAudio() {
    if (airCraftState) airCraftState->OnGameEnd();
}
