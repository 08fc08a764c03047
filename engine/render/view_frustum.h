#pragma once
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"

namespace engine {

// The six planes of a view volume (pointing inwards) taken from a view-projection matrix.
struct ViewFrustum {
    Vector4 planes[6];

    ViewFrustum() = default;
    explicit ViewFrustum(const Matrix4x4& viewProjection);
    // True when the box lies at least partly inside (or straddles a corner: a cheap, safe test).
    bool Sees(const Bounds& box) const;
};

}  // namespace engine
