#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/mission_node.h"
#include "vehicles/vehicle_machine_ctrl.h"

// Spawns the player's vehicle of `_carType` once, places it on the node 0.1 s of real time later
// (after the vehicle's own start-up) and hands control to it. Types: 0 construction crane (one of
// four at random), 1 forklift, 2 plane, 3 small car, 4 the current mode's truck, 5 the bus of the
// bus levels.
class InstantiateCar : public MissionNode {
    ENGINE_COMPONENT(InstantiateCar, MissionNode)
public:
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::GameObject> forkLift;
    engine::Ref<engine::GameObject> plane;
    engine::Ref<engine::GameObject> smallCar;
    engine::Ref<engine::GameObject> constructionCrane;
    engine::Ref<engine::GameObject> truck;
    engine::Ref<VehicleMachineCtrl> thisCar;
    int _carType = 0;
    bool AutoInstantiate = true;
    bool doOnce = true;

    void GetExData() override;
    void MissionInit() override;
    void DoInstantiate();
    void SetCarPosition();

    void Update() override;

private:
    // The template of `_carType`, or none (logged) for an unknown type or missing content.
    engine::GameObject* Template();
};
