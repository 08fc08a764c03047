/*
 * Looks up the follow camera once at start and then answers two different tags. A truck body
 * entering is just logged, while a player collider leaving switches the camera to "CarBack" with a
 * smooth change.
 */
#include "vehicles/cameras/camera_override_trigger.h"

#include "catalogue/sr_tags.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "vehicles/cameras/camera_finder.h"

ENGINE_REGISTER(CameraOverrideTrigger)
void CameraOverrideTrigger::Reflect(engine::TypeBuilder<CameraOverrideTrigger>& t) {
    t.Field("cameraName", &CameraOverrideTrigger::cameraName)
        .Field("oldCameraName", &CameraOverrideTrigger::oldCameraName)
        .Field("scamera", &CameraOverrideTrigger::scamera);
}

void CameraOverrideTrigger::Start() { scamera = FindZekoCamera(); }

void CameraOverrideTrigger::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag(SRTags::TruckBody)) engine::Log::Info("CameraOverrideTrigger: TruckBody", this);
}

void CameraOverrideTrigger::OnTriggerExit(engine::Collider* other) {
    // The camera is tested here because the lookup at start may have found none.
    if (scamera && other && other->CompareTag(SRTags::Player)) scamera->ChangeCameraByName("CarBack", true);
}
