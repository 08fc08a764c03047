#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "vehicles/cameras/car_back_camera_deal.h"
#include "vehicles/cameras/smooth_follow.h"

// On the follow camera's rig: shows the rear-view preset while a truck or small car reverses and
// goes back to the preset it came from when it drives forward again.
class SmoothFollowCarBack : public engine::Behaviour {
    ENGINE_COMPONENT(SmoothFollowCarBack, engine::Behaviour)
public:
    // Local speeds (units per second) past which the view turns round; nothing changes between.
    static constexpr float kReverseSpeed = -2;
    static constexpr float kForwardSpeed = 2;

    engine::Ref<SmoothFollow> smoothFollowCamera;
    std::string cameraName = "CarBack";
    // The presets from which reversing turns to the rear view.
    std::vector<std::string> useCameraList;
    // The followed vehicle while it is a truck or small car.
    engine::Ref<engine::Transform> target;
    std::string lastname;
    bool canUse = false;
    engine::Ref<CarBackCameraDeal> carBackCameraDeal;
    engine::Ref<engine::Transform> tempTarget;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnCameraChange(engine::Transform* newTarget, const SmoothFollowData& preset);
    void Init();
    void DelayCanUse();

private:
    bool Listed(const std::string& name) const;
    int listenerId_ = 0;
};
