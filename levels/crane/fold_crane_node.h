#pragma once
#include "levels/mission_node.h"

// Waits one second and completes; bound in content, ResetCrane toggles the nearest crane between
// driving and crane work first.
class FoldCraneNode : public MissionNode {
    ENGINE_COMPONENT(FoldCraneNode, MissionNode)
public:
    void MissionInit() override { MissionNode::MissionInit(); }
    void MissionStart() override;
    void MissionComplete() override { MissionNode::MissionComplete(); }
    void ResetCrane();
    void FoldOver();
};
