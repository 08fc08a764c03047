#pragma once
#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/render/view_frustum.h"

namespace engine {

class Camera;

// What one camera sees this frame. A box is seen when it lies at least partly inside the view
// volume, its layer is drawn by the camera and its centre is within the layer's cull distance plus
// the box's half diagonal: the test the drawing uses.
class CameraView {
public:
    CameraView() = default;
    explicit CameraView(const Camera& camera);

    bool Sees(const Bounds& box, int layer) const;

private:
    const Camera* camera_ = nullptr;
    ViewFrustum frustum_;
    Vector3 eye_;
};

}  // namespace engine
