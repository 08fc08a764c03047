/*
 * Copies a list of per-layer cull distances onto the camera of the same object when the component
 * starts. The two authoring methods work the other way round: they fill the list from the camera's
 * far clip plane and leave the camera's own distances alone until ApplyConfugration runs.
 */
#include "vehicles/cameras/camera_cull_by_distance_with_layer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/render/camera.h"

ENGINE_REGISTER(CameraCullByDistanceWithLayer)
void CameraCullByDistanceWithLayer::Reflect(engine::TypeBuilder<CameraCullByDistanceWithLayer>& t) {
    t.Field("layerName", &CameraCullByDistanceWithLayer::layerName)
        .Field("cullDistance", &CameraCullByDistanceWithLayer::cullDistance)
        .Method("ApplyConfugration", &CameraCullByDistanceWithLayer::ApplyConfugration)
        .Method("DefaultData", &CameraCullByDistanceWithLayer::DefaultData)
        .Method("FreashData", &CameraCullByDistanceWithLayer::FreashData);
}

void CameraCullByDistanceWithLayer::Start() { ApplyConfugration(); }

void CameraCullByDistanceWithLayer::ApplyConfugration() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Warning("CameraCullByDistanceWithLayer: no camera on this object", this);
        return;
    }
    // Content may hold fewer or more than 32 entries; the camera always gets 32.
    camera->layerCullDistances = cullDistance;
    // With 3 entries the camera gets 29 zeros after them; with 40 it gets the first 32. The
    // component's own list keeps its length.
    camera->layerCullDistances.resize(kLayerCount, 0.0f);
}

void CameraCullByDistanceWithLayer::DefaultData() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    // Overwrites whatever was in the list, unlike FreashData, which keeps positive entries.
    cullDistance.assign(kLayerCount, camera->farClipPlane);
}

void CameraCullByDistanceWithLayer::FreashData() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    // New entries start at zero, so the loop below fills them too.
    cullDistance.resize(kLayerCount, 0.0f);
    for (float& distance : cullDistance)
        if (distance <= 0) distance = camera->farClipPlane;
}
