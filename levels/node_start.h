#pragma once
#include "levels/mission_node.h"

// The node that begins a level's chain: it starts itself and completes 0.05 s later, so the first
// real step starts just after the level's first frame.
class NodeStart : public MissionNode {
    ENGINE_COMPONENT(NodeStart, MissionNode)
public:
    bool doOnce = true;

    void Start() override;
    void MissionStart() override;
};
