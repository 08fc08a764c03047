/*
 * Moves the main camera to `targetPosition` over half a second each time the component is enabled.
 * Both methods use the camera's local position, so a value read under one parent fits that parent.
 */
#include "vehicles/cameras/show_car_camera_info.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(ShowCarCameraInfo)
void ShowCarCameraInfo::Reflect(engine::TypeBuilder<ShowCarCameraInfo>& t) {
    t.Field("targetPosition", &ShowCarCameraInfo::targetPosition)
        .Method("ReadTargetCamera", &ShowCarCameraInfo::ReadTargetCamera);
}

void ShowCarCameraInfo::OnEnable() {
    if (engine::Camera* main = engine::Camera::Main())
        engine::Tweens::LocalMove(main->transform, targetPosition, kGlideSeconds);
}

void ShowCarCameraInfo::ReadTargetCamera() {
    // Without a main camera the stored position is kept.
    if (engine::Camera* main = engine::Camera::Main()) targetPosition = main->transform->LocalPosition();
}
