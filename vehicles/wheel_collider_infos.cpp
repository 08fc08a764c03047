/*
 * Copies a wheel collider's settings and readings into reflected fields on each Update. Data flows
 * one way: a value written to a copied field doesn't reach the collider and is overwritten by the
 * next Update.
 */
#include "vehicles/wheel_collider_infos.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(WheelColliderInfos)
void WheelColliderInfos::Reflect(engine::TypeBuilder<WheelColliderInfos>& t) {
    t.Field("target", &WheelColliderInfos::target)
        .Field("isGrounded", &WheelColliderInfos::isGrounded)
        .Field("steerAngle", &WheelColliderInfos::steerAngle)
        .Field("brakeTorque", &WheelColliderInfos::brakeTorque)
        .Field("motorTorque", &WheelColliderInfos::motorTorque)
        .Field("wheelDampingRate", &WheelColliderInfos::wheelDampingRate)
        .Field("rpm", &WheelColliderInfos::rpm)
        .Field("mass", &WheelColliderInfos::mass)
        .Field("suspensionSpring", &WheelColliderInfos::suspensionSpring)
        .Field("suspensionDistance", &WheelColliderInfos::suspensionDistance)
        .Field("radius", &WheelColliderInfos::radius)
        .Field("center", &WheelColliderInfos::center)
        .Field("forceAppPointDistance", &WheelColliderInfos::forceAppPointDistance)
        .Field("sprungMass", &WheelColliderInfos::sprungMass)
        .Method("Reset", &WheelColliderInfos::Reset);
}

void WheelColliderInfos::Awake() { Reset(); }

// Looks for a collider on the same object only when no target is set, so a target assigned by
// hand, perhaps on another object, is kept.
void WheelColliderInfos::Reset() {
    if (!target) target = gameObject->GetComponent<engine::WheelCollider>();
}

void WheelColliderInfos::Update() {
    engine::WheelCollider* wheel = target.Get();
    // Without a target the fields keep their last values, so old numbers here don't prove that the
    // wheel is still there.
    if (!wheel) return;
    // Contact, rpm and sprung mass are asked for through calls, while the other values are read
    // from the collider's own members.
    isGrounded = wheel->IsGrounded();
    steerAngle = wheel->steerAngle;
    brakeTorque = wheel->brakeTorque;
    motorTorque = wheel->motorTorque;
    wheelDampingRate = wheel->wheelDampingRate;
    rpm = wheel->Rpm();
    mass = wheel->mass;
    suspensionSpring = wheel->suspensionSpring;
    suspensionDistance = wheel->suspensionDistance;
    radius = wheel->radius;
    center = wheel->center;
    forceAppPointDistance = wheel->forceAppPointDistance;
    sprungMass = wheel->SprungMass();
}
