#pragma once
#include "levels/mission_node.h"

// Freezes the first registered truck body in place (kinematic and light) or sets it free, then
// completes at once.
class FreezeTruckBodyNode : public MissionNode {
    ENGINE_COMPONENT(FreezeTruckBodyNode, MissionNode)
public:
    bool isFreeze = true;

    void DoFreeze();
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
};
