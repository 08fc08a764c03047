#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

// Camera preset names a scene keeps beside its cameras; no code reads them.
class CameraSpcData : public engine::Behaviour {
    ENGINE_COMPONENT(CameraSpcData, engine::Behaviour)
public:
    std::vector<std::string> list;
};

class CarCameraButton : public engine::Behaviour {
    ENGINE_COMPONENT(CarCameraButton, engine::Behaviour)
public:
    std::string cameraName;
};
