/*
 * Switches the follow camera to `cameraName` when an accepted collider enters. The way back is
 * either the exit event, which restores the saved preset, or with `autoBack` a delayed call to
 * AutoBack.
 */
#include "vehicles/cameras/camera_triggrt.h"

#include "catalogue/sr_tags.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "vehicles/cameras/camera_finder.h"

ENGINE_REGISTER(CameraTriggrt)
void CameraTriggrt::Reflect(engine::TypeBuilder<CameraTriggrt>& t) {
    t.Field("cameraName", &CameraTriggrt::cameraName)
        .Field("oldCameraName", &CameraTriggrt::oldCameraName)
        .Field("scamera", &CameraTriggrt::scamera)
        .Field("isForkLift", &CameraTriggrt::isForkLift)
        .Field("autoBack", &CameraTriggrt::autoBack)
        .Method("AutoBack", &CameraTriggrt::AutoBack);
}

void CameraTriggrt::Start() { scamera = FindZekoCamera(); }

// In forklift mode the collider needs the player tag, the exact name "ParkCube" and a root object
// whose name contains "Forklift".
bool CameraTriggrt::Reacts(engine::Collider* other) const {
    if (!other || !other->CompareTag(SRTags::Player)) return false;
    if (!isForkLift) return true;
    const engine::Transform* root = other->transform->Root();
    return other->gameObject->Name() == "ParkCube" && root->gameObject->Name().find("Forklift") != std::string::npos;
}

void CameraTriggrt::OnTriggerEnter(engine::Collider* other) {
    if (!scamera || !Reacts(other)) return;
    // Must be read before the change, which overwrites the camera's current preset.
    oldCameraName = scamera->nowFollowData.name;
    scamera->ChangeCameraByName(cameraName, true);
    if (isForkLift) {
        engine::Log::Info("isForkLift", this);
        if (autoBack) Invoke("AutoBack", 3);
    }
}

void CameraTriggrt::OnTriggerExit(engine::Collider* other) {
    // With `autoBack` set, leaving does nothing.
    if (autoBack || !scamera || !Reacts(other)) return;
    scamera->ChangeCameraByName(oldCameraName, true);
}

void CameraTriggrt::AutoBack() {
    // Goes back to "CarBack" if the trigger replaced "Side"; after another preset the trigger's
    // view stays.
    if (scamera && oldCameraName == "Side") scamera->ChangeCameraByName("CarBack", true);
}
