#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/mission_node.h"
#include "levels/park/park_area.h"
#include "levels/park/park_ok_event.h"

// The step of parking a vehicle on the ground, onto a truck body's cell or onto a plane. A carrier
// bay is moved onto the nearest carrier shortly after initialisation; the step completes 0.1 s
// after the bay succeeds, and then sets free the forklift boxes of the vehicle that was driven.
class ParkVehicleNode : public MissionNode {
    ENGINE_COMPONENT(ParkVehicleNode, MissionNode)
public:
    engine::Ref<ParkArea> parckAre;
    float keepTime = 1;
    int position = 0;
    engine::Ref<ParkOKEvent> parkOKEvent;
    bool forceParkOK = false;
    bool isOnTruck = false;
    bool isOnPlane = false;
    bool isOnGround = true;
    bool isFromPlane = false;
    bool isFromTruck = false;
    engine::Ref<engine::GameObject> ParkedCar;
    bool doOnce = true;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void SetParent();

    void Update() override;

private:
    bool HasBay();
};
