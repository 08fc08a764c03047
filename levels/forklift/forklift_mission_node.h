#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/forklift/forklift_box_area.h"
#include "levels/mission_node.h"

// A loading step: completes a second after its area holds `needBoxNumber` boxes and the fork has
// backed out of it; the boxes then ride with whatever carries the area (the nearest plate body or
// plane, or the ground).
class ForkliftMissionNode : public MissionNode {
    ENGINE_COMPONENT(ForkliftMissionNode, MissionNode)
public:
    engine::Ref<ForkliftBoxArea> forkliftBoxArea;
    engine::Ref<engine::GameObject> view;
    int needBoxNumber = 2;
    bool isOnPlateBody = true;
    bool isOnPlane = false;
    bool isOnGround = false;
    bool doOnce = true;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void SetParent();

    void Update() override;
};
