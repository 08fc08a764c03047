/*
 * Shares one preview camera between several views, each gliding it to its own targetPosition when
 * enabled. Start and OnEnable both call FindCamera, so whichever runs first resolves the camera.
 */
#include "menus/older/crane_model_show_camera_info.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(CraneModelShowCameraInfo)
void CraneModelShowCameraInfo::Reflect(engine::TypeBuilder<CraneModelShowCameraInfo>& t) {
    t.Field("targetPosition", &CraneModelShowCameraInfo::targetPosition)
        .Field("camera", &CraneModelShowCameraInfo::camera)
        .Field("preview", &CraneModelShowCameraInfo::preview)
        .Method("ReadTargetCamera", &CraneModelShowCameraInfo::ReadTargetCamera);
}

void CraneModelShowCameraInfo::FindCamera() {
    // An assigned camera is kept even if it has no target texture; Start then leaves the preview
    // image alone.
    if (camera) return;
    for (auto* candidate : engine::FindObjectsOfType<engine::Camera>(true))
        if (candidate && candidate->targetTexture) {
            camera = candidate;
            return;
        }
    engine::Log::Warning("CraneModelShowCameraInfo: no camera draws into a texture in this scene", this);
}

void CraneModelShowCameraInfo::Start() {
    FindCamera();
    if (preview && camera && camera->targetTexture) preview->texture = static_cast<engine::Texture2D*>(camera->targetTexture.Get());
}

void CraneModelShowCameraInfo::OnEnable() {
    FindCamera();
    // Glides from wherever the camera stands now, in the same time for any distance.
    if (camera) engine::Tweens::LocalMove(camera->transform, targetPosition, kMoveSeconds);
}

void CraneModelShowCameraInfo::ReadTargetCamera() {
    // Overwrites the position OnEnable moves to, in the same local space.
    if (camera) targetPosition = camera->transform->LocalPosition();
}
