#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "vehicles/cameras/smooth_follow.h"

// A preset carried by a vehicle, a body or a door target that replaces the follow camera's stored
// preset of the same name while it applies.
class OverrideZekoCamera : public engine::Behaviour {
    ENGINE_COMPONENT(OverrideZekoCamera, engine::Behaviour)
public:
    std::string cameraName;
    SmoothFollowData cameraData;

    // Gives the follow camera this preset (none: nothing happens).
    void OverrideTargetData(SmoothFollow* follow);
    // Authoring aid: takes the scene follow camera's current preset.
    void ReadNowCameraData();
};
