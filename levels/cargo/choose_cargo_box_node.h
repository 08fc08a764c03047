#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/mission_node.h"

// A crane task step: makes the cargo box nearest to it the task's cargo, then completes.
class ChooseCargoBoxNode : public MissionNode {
    ENGINE_COMPONENT(ChooseCargoBoxNode, MissionNode)
public:
    engine::Ref<engine::GameObject> view;

    void MissionInit() override;
    void MissionStart() override;
};
