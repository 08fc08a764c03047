#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/mission_node.h"

// Hands control to the registered vehicle nearest to the node and completes.
class ChangeUserVehicleByDiatanceNode : public MissionNode {
    ENGINE_COMPONENT(ChangeUserVehicleByDiatanceNode, MissionNode)
public:
    engine::Ref<engine::GameObject> view;

    void MissionInit() override;
    void MissionStart() override;
};
