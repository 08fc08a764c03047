#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/mission_node.h"

// An object placed in advance that rides on the nearest truck body (`isOnTruck`) or plane
// (`isOnPlane`; with both, the plane wins): it is re-parented there 0.1 s after initialisation.
class PrePutObj : public MissionNode {
    ENGINE_COMPONENT(PrePutObj, MissionNode)
public:
    engine::Ref<engine::GameObject> obj;
    bool isOnTruck = true;
    bool isOnPlane = false;

    void SetParent();
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
};
