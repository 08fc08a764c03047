#pragma once
#include "levels/mission_node.h"

// A mission step that reports the side task `missionIndex` complete when the mission reaches it
// and moves on at once.
class CompleteOneMission : public MissionNode {
    ENGINE_COMPONENT(CompleteOneMission, MissionNode)
public:
    int missionIndex = 2;

    void GetExData() override;
    void MissionStart() override;
};
