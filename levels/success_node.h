#pragma once
#include "levels/mission_node.h"

// The node that wins the level: its completion posts "MissionComplete" on the scene's bus.
class SuccessNode : public MissionNode {
    ENGINE_COMPONENT(SuccessNode, MissionNode)
public:
    bool doOnce = true;

    void MissionStart() override;
    void MissionComplete() override;
};
