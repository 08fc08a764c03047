// Bullet's inline box members, compiled here with this class's table, trip GCC's flow analysis.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include "engine/physics/slack_box_shape.h"

namespace engine::detail {
namespace {

constexpr btScalar kBoundsSlack = 0.01f;

}  // namespace

void SlackBoxShape::getAabb(const btTransform& pose, btVector3& min, btVector3& max) const {
    btBoxShape::getAabb(pose, min, max);
    btVector3 slack(kBoundsSlack, kBoundsSlack, kBoundsSlack);
    min -= slack;
    max += slack;
}

void SurfaceAabb(const btCollisionShape& shape, const btTransform& pose, btVector3& min, btVector3& max) {
    if (const auto* box = dynamic_cast<const SlackBoxShape*>(&shape))
        box->btBoxShape::getAabb(pose, min, max);
    else
        shape.getAabb(pose, min, max);
}

}  // namespace engine::detail
