/*
 * Declares a component that holds a copy of one wheel collider's state, refreshed on each Update.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/physics/joint_records.h"
#include "engine/physics/wheel_collider.h"

// Shows a wheel collider's live state as plain fields, for whoever inspects the component.
class WheelColliderInfos : public engine::Behaviour {
    ENGINE_COMPONENT(WheelColliderInfos, engine::Behaviour)
public:
    // May be left empty: Reset, which Awake calls, then takes the collider on the same object.
    engine::Ref<engine::WheelCollider> target;
    // From here down the fields are output only and read zero or false until the first Update with
    // a target.
    bool isGrounded = false;
    float steerAngle = 0;
    float brakeTorque = 0;
    float motorTorque = 0;
    float wheelDampingRate = 0;
    float rpm = 0;
    float mass = 0;
    engine::JointSpring suspensionSpring;
    float suspensionDistance = 0;
    float radius = 0;
    engine::Vector3 center;
    float forceAppPointDistance = 0;
    float sprungMass = 0;

    void Reset();
    void Awake() override;
    void Update() override;
};
