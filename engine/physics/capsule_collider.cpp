/*
 * Turns a capsule's radius, height, axis and scale into a Bullet shape with its volume.
 * `BuildCapsule` does the work for this collider and for callers that have no collider of this
 * type.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics_proxies.h"

namespace engine {

ENGINE_REGISTER(CapsuleCollider)
void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

// `center` is left out because `BuildShape` does not use it; `ShapeCenter` reports it separately.
void CapsuleCollider::MakeShapeKey(SettingsKey& key) const {
    key.Add(radius);
    key.Add(height);
    key.Add(static_cast<float>(direction));
}

detail::ShapeBuild CapsuleCollider::BuildShape(Vector3 scale, bool) const {
    // Only warns: `BuildCapsule` makes the same test and falls back to y itself.
    if (direction < 0 || direction > 2)
        Log::Warning("CapsuleCollider direction must be 0, 1 or 2; y is used", this);
    return detail::BuildCapsule(radius, height, direction, scale);
}

namespace detail {

ShapeBuild BuildCapsule(float radius, float height, int direction, Vector3 scale) {
    if (direction < 0 || direction > 2) direction = 1;
    float axisScale = std::fabs(direction == 0 ? scale.x : direction == 1 ? scale.y : scale.z);
    // A capsule stays round, so the larger of the two scales across the axis sets the radius.
    float across = direction == 0   ? std::max(std::fabs(scale.y), std::fabs(scale.z))
                   : direction == 1 ? std::max(std::fabs(scale.x), std::fabs(scale.z))
                                    : std::max(std::fabs(scale.x), std::fabs(scale.y));
    float r = std::max(std::fabs(radius) * across, 0.001f);
    // The height counts the caps; a capsule shorter than its width is a ball.
    float cylinder = std::max(std::fabs(height) * axisScale - 2 * r, 0.0f);
    ShapeBuild build;
    if (direction == 0)
        build.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (direction == 1)
        build.shape = std::make_unique<btCapsuleShape>(r, cylinder);
    else
        build.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    // Cylinder plus one ball for the two caps: radius 0.5 and height 2 at scale 1 give a cylinder
    // of 1 and a volume of about 1.31.
    build.volume = SIMD_PI * r * r * cylinder + 4.0f / 3.0f * SIMD_PI * r * r * r;
    return build;
}

}  // namespace detail
}  // namespace engine
