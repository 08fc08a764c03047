#pragma once
// A Bullet box whose bounding box reaches a little past its surface. For the physics sources only.
#include <btBulletCollisionCommon.h>

namespace engine::detail {

// Bullet drops a compound child's contact algorithm, and with it the child's contact points, as soon
// as the child's bounding box stops overlapping the other side's. A box resting flat on another
// touches exactly at that boundary, so rounding takes its support away every few dozen steps and it
// drops by a hair and rocks, which keeps it from ever falling asleep. With the slack the child keeps
// its points while it rests; the contacts themselves still come from the true box.
class SlackBoxShape final : public btBoxShape {
public:
    using btBoxShape::btBoxShape;
    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override;
};

// A shape's bounding box around its surface, without the slack above.
void SurfaceAabb(const btCollisionShape& shape, const btTransform& pose, btVector3& min, btVector3& max);

}  // namespace engine::detail
