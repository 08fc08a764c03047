#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

// The level's cameras: the ordinary rig and the far camera used while the plane is flown.
class CamerasCollect : public engine::Behaviour {
    ENGINE_COMPONENT(CamerasCollect, engine::Behaviour)
public:
    engine::Ref<engine::Camera> planeCamera;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> rotaCamera;
    engine::Ref<engine::GameObject> mainCamera_F;

    // Shows the plane camera when `far`, the ordinary rig otherwise, and hides the other.
    void ChangeToFarDistanceCamera(bool far);
};
