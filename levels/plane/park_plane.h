#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/aircraft/air_craft_state.h"
#include "vehicles/aircraft/plane_machine_ctrl.h"

// The landed plane's parking spot: when the plane's park marker enters, the plane loses control,
// glides onto `fixedPosition` over `moveTime` seconds with its throttle cut, falls silent when
// the glide ends, and its gear is told to come down ("PlaneWheelLowed").
class ParkPlane : public engine::Behaviour {
    ENGINE_COMPONENT(ParkPlane, engine::Behaviour)
public:
    std::string ParkObjName = "ParkCube";
    engine::Ref<engine::Transform> fixedPosition;
    engine::Ref<PlaneMachineCtrl> target;
    float moveTime = 5;
    engine::Ref<AirCraftController> airCraftController;
    engine::Ref<AirCraftState> airCraftState;

    void CloseAudio();

    void OnTriggerEnter(engine::Collider* other) override;
};
