/*
 * Fixes a camera's view volume and eye position at construction and tests boxes against them,
 * while the mask and cull distances are read from the camera at each call, so it must outlive the
 * view.
 */
#include "engine/render/camera_view.h"

#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

CameraView::CameraView(const Camera& camera)
    : camera_(&camera),
      frustum_(camera.ProjectionMatrix() * camera.WorldToCameraMatrix()),
      eye_(camera.transform->Position()) {}

bool CameraView::Sees(const Bounds& box, int layer) const {
    if (!camera_ || !LayerMask::Contains(camera_->cullingMask, layer)) return false;
    if (Vector3::Distance(eye_, box.center) > camera_->CullDistance(layer) + box.extents.Magnitude()) return false;
    return frustum_.Sees(box);
}

}  // namespace engine
