/*
 * Declares a mission step that ends either through a polled crane state or through a direct call.
 */
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "levels/mission_node.h"
#include "vehicles/machines/crane_control.h"

// Waits until the player has unfolded the driven crane for work.
class ButtonCheckNode : public MissionNode {
    ENGINE_COMPONENT(ButtonCheckNode, MissionNode)
public:
    std::string buttonName = "ChangeControlButton";
    // Set in MissionStart; null while no crane is found, which keeps the poll from passing.
    engine::Ref<CraneControl> craneControl;
    // Lets the poll complete the step once.
    bool doOnce = true;

    void GetExData() override;
    void MissionInit() override { MissionNode::MissionInit(); }
    void MissionStart() override;
    void MissionComplete() override { MissionNode::MissionComplete(); }
    void DoOver();

    void Update() override;
};
