/*
 * Shows or hides the door tween and completes in the same call, so the next step does not wait for
 * the door to finish moving. The tween name is fixed, so every node of this type addresses the
 * same name.
 */
#include "levels/nodes/door_node.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"
#include "framework/ui/ui_tween.h"

ENGINE_REGISTER(DoorNode)
void DoorNode::Reflect(engine::TypeBuilder<DoorNode>& t) {
    t.Field("isOpen", &DoorNode::isOpen);
}

void DoorNode::MissionInit() {
    MissionNode::MissionInit();
}

void DoorNode::MissionStart() {
    MissionNode::MissionStart();
    if (isOpen) {
        UITween::ShowTween("Door");
        engine::AudioManager::PlaySound("Door_Open", 1);
    } else {
        UITween::HideTween("Door");
    }
    MissionComplete();
}

void DoorNode::MissionComplete() {
    MissionNode::MissionComplete();
}
