/*
 * Chooses a target at start and then turns the object about the vertical each frame, along or
 * against the line from that target.
 */
#include "vehicles/cameras/face_to_main_camera.h"

#include "engine/core/reflection.h"
#include "engine/render/camera.h"

ENGINE_REGISTER(FaceToMainCamera)
void FaceToMainCamera::Reflect(engine::TypeBuilder<FaceToMainCamera>& t) {
    t.Field("requireMainCamera", &FaceToMainCamera::requireMainCamera)
        .Field("target", &FaceToMainCamera::target)
        .Field("direction", &FaceToMainCamera::direction);
}

void FaceToMainCamera::Start() {
    if (requireMainCamera)
        if (engine::Camera* main = engine::Camera::Main()) target = main->transform;
    current = transform;
}

void FaceToMainCamera::Update() {
    if (!target || !current) return;
    engine::Vector3 away = current->Position() - target->Position();
    // Dropping the height difference keeps the object upright.
    away.y = 0;
    targetForward = away * static_cast<float>(direction);
    // Straight above or below the camera there is no horizontal heading to take.
    if (targetForward.SqrMagnitude() > 1e-12f) current->SetForward(targetForward.Normalized());
}
