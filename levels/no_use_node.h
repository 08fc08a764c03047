#pragma once
#include "levels/mission_node.h"

// Stands in the tree where a step is skipped: it completes as soon as it starts, keeping the chain.
class NoUseNode : public MissionNode {
    ENGINE_COMPONENT(NoUseNode, MissionNode)
public:
    void MissionStart() override;
};
