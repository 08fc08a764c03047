/*
 * Registers two plain data components so that their preset names can be read and written through
 * reflection.
 */
#include "vehicles/cameras/camera_names.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(CameraSpcData)
void CameraSpcData::Reflect(engine::TypeBuilder<CameraSpcData>& t) { t.Field("list", &CameraSpcData::list); }

ENGINE_REGISTER(CarCameraButton)
void CarCameraButton::Reflect(engine::TypeBuilder<CarCameraButton>& t) {
    t.Field("cameraName", &CarCameraButton::cameraName);
}
