/*
 * Builds six planes by adding and subtracting matrix rows, then rejects a box once it lies wholly
 * outside one of them.
 */
#include "engine/render/view_frustum.h"

#include <cmath>

namespace engine {

ViewFrustum::ViewFrustum(const Matrix4x4& vp) {
    auto row = [&](int r) { return Vector4{vp.m[0][r], vp.m[1][r], vp.m[2][r], vp.m[3][r]}; };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
}

bool ViewFrustum::Sees(const Bounds& box) const {
    for (const Vector4& p : planes) {
        // The planes are not normalised: reach and centre distance scale alike, and only the sign
        // counts.
        float reach = std::fabs(p.x) * box.extents.x + std::fabs(p.y) * box.extents.y + std::fabs(p.z) * box.extents.z;
        if (p.x * box.center.x + p.y * box.center.y + p.z * box.center.z + p.w + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
