/*
 * Configures the camera once at start from the design width and height.
 */
#include "vehicles/cameras/ortho_camera_setter.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"

ENGINE_REGISTER(OrthoCameraSetter)
void OrthoCameraSetter::Reflect(engine::TypeBuilder<OrthoCameraSetter>& t) {
    t.Field("targetWidth", &OrthoCameraSetter::targetWidth).Field("targetHeight", &OrthoCameraSetter::targetHeight);
}

void OrthoCameraSetter::Start() {
    // Set before the camera check, so the shared size is published even when no camera is found.
    screenSize = {static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
    camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Warning("OrthoCameraSetter: no camera on this object", this);
        return;
    }
    camera->orthographic = true;
    camera->farClipPlane = 10000;
    // Orthographic size is half the view height: 768 gives 384, and centring the camera at y 384
    // makes the view span 0 to 768.
    camera->orthographicSize = static_cast<float>(targetHeight) * 0.5f;
    transform->SetPosition({static_cast<float>(targetWidth) * 0.5f, static_cast<float>(targetHeight) * 0.5f, -1500});
}
