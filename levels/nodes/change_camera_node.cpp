/*
 * Finds the follow camera at init, asks it for the named preset at start and lets a timer complete
 * the node.
 */
#include "levels/nodes/change_camera_node.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "levels/car_park_game_rule.h"

ENGINE_REGISTER(ChangeCameraNode)
void ChangeCameraNode::Reflect(engine::TypeBuilder<ChangeCameraNode>& t) {
    t.Field("CameraName", &ChangeCameraNode::CameraName).Field("_camera", &ChangeCameraNode::_camera);
}

void ChangeCameraNode::MissionInit() {
    MissionNode::MissionInit();
    // The scene search covers both a missing rule and a rule without a follow camera.
    _camera = CarParkGameRule::single && CarParkGameRule::single->followCamera ? CarParkGameRule::single->followCamera.Get()
                                                                               : engine::FindObjectOfType<SmoothFollow>();
}

void ChangeCameraNode::MissionStart() {
    MissionNode::MissionStart();
    if (_camera) _camera->ChangeCameraByName(CameraName, false);
    else engine::Log::Warning("ChangeCameraNode " + nodeName + ": no follow camera in the scene.", gameObject);
    // Set even when no camera was found, so the chain moves on either way.
    Invoke("MissionComplete", 1);
}
