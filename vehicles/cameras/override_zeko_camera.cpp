/*
 * Moves a preset between this component and the follow camera: out to its stored list, or in from
 * its current view.
 */
#include "vehicles/cameras/override_zeko_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(OverrideZekoCamera)
void OverrideZekoCamera::Reflect(engine::TypeBuilder<OverrideZekoCamera>& t) {
    t.Field("cameraName", &OverrideZekoCamera::cameraName)
        .Field("cameraData", &OverrideZekoCamera::cameraData)
        .Method("ReadNowCameraData", &OverrideZekoCamera::ReadNowCameraData);
}

void OverrideZekoCamera::OverrideTargetData(SmoothFollow* follow) {
    if (!follow) return;
    // The match is made on the name inside `cameraData`, not on `cameraName`; an unknown name
    // changes nothing.
    follow->OverrideCamera(cameraData);
}

void OverrideZekoCamera::ReadNowCameraData() {
    auto* follow = engine::FindObjectOfType<SmoothFollow>();
    if (!follow) {
        engine::Log::Warning("OverrideZekoCamera: no follow camera in the scene", this);
        return;
    }
    // Both names are taken from the same preset, so they agree after a read.
    cameraName = follow->nowFollowData.name;
    cameraData = follow->nowFollowData.Copy();
}
