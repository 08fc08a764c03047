/*
 * Registers the sphere collider's fields for reflection and turns its radius and the object's
 * scale into a Bullet sphere with its volume.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/physics/physics_proxies.h"

namespace engine {

ENGINE_REGISTER(SphereCollider)
void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

detail::ShapeBuild SphereCollider::BuildShape(Vector3 scale, bool) const {
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // Negative radii and scales count by size; the floor keeps a zero radius from giving an empty
    // ball.
    float r = std::max(std::fabs(radius) * s, 0.001f);
    detail::ShapeBuild build;
    build.shape = std::make_unique<btSphereShape>(r);
    build.volume = 4.0f / 3.0f * SIMD_PI * r * r * r;
    return build;
}

}  // namespace engine
