#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/mission_node.h"
#include "vehicles/vehicle_machine_ctrl.h"

// Makes a plane standing in the level (or carried) the player's vehicle, once.
class PlaneNode : public MissionNode {
    ENGINE_COMPONENT(PlaneNode, MissionNode)
public:
    engine::Ref<VehicleMachineCtrl> vehicleMachineCtrl;
    bool doOnce = true;

    void MissionInit() override;
    void MissionStart() override;
};

// Switches on the landing area's trigger object when the mission reaches it.
class CraftLandTipAreaNode : public MissionNode {
    ENGINE_COMPONENT(CraftLandTipAreaNode, MissionNode)
public:
    engine::Ref<engine::GameObject> AreaTrigger;
    engine::Ref<engine::Component> AreaBoxCollider;

    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
};
