#pragma once
#include "levels/mission_node.h"

// Opens (the tween "Door" shown, the sound "Door_Open") or closes (hidden, silently) a door of the
// level, and completes at once.
class DoorNode : public MissionNode {
    ENGINE_COMPONENT(DoorNode, MissionNode)
public:
    bool isOpen = true;

    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
};
