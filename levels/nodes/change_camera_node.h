#pragma once
#include <string>

#include "engine/core/ref.h"
#include "levels/mission_node.h"
#include "vehicles/cameras/smooth_follow.h"

// Switches the follow camera to a named preset at once and completes a second later.
class ChangeCameraNode : public MissionNode {
    ENGINE_COMPONENT(ChangeCameraNode, MissionNode)
public:
    std::string CameraName = "CarBack";
    engine::Ref<SmoothFollow> _camera;

    void MissionInit() override;
    void MissionStart() override;
};
