#pragma once
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/aircraft/air_craft_controller.h"

// Raises the gear when the plane climbs above `raiseAtAltitude` and lowers it when it descends
// below `lowerAtAltitude`, and tells the animator ("GearState": -1 raised, 1 lowered). The plane's
// parking spot lowers it on "PlaneWheelLowed".
class AirLandingGear : public engine::Behaviour {
    ENGINE_COMPONENT(AirLandingGear, engine::Behaviour)
public:
    enum class GearState { Raised = -1, Lowered = 1 };

    float raiseAtAltitude = 40;
    float lowerAtAltitude = 40;
    GearState m_State = GearState::Lowered;
    engine::Ref<AirCraftController> m_Plane;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Rigidbody> m_Rigidbody;

    void PlaneWheelLowed();

    void Start() override;
    void Update() override;

private:
    void RaiseRule();
    void LowerRule();
    void Apply();
};
