/*
 * Switches the ordinary rig and the plane camera in opposite directions.
 */
#include "vehicles/cameras/cameras_collect.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(CamerasCollect)
void CamerasCollect::Reflect(engine::TypeBuilder<CamerasCollect>& t) {
    t.Field("planeCamera", &CamerasCollect::planeCamera)
        .Field("mainCamera", &CamerasCollect::mainCamera)
        .Field("rotaCamera", &CamerasCollect::rotaCamera)
        .Field("mainCamera_F", &CamerasCollect::mainCamera_F)
        .Method("ChangeToFarDistanceCamera", &CamerasCollect::ChangeToFarDistanceCamera);
}

void CamerasCollect::ChangeToFarDistanceCamera(bool far) {
    // Each reference is tested by itself, so a level that sets just one of them still gets that
    // one switched.
    if (mainCamera_F) mainCamera_F->SetActive(!far);
    if (planeCamera) planeCamera->gameObject->SetActive(far);
}
