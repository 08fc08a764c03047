#pragma once
// Bullet's contact algorithm for a trigger against a box or a ball. For the physics sources only.
#include <btBulletCollisionCommon.h>

namespace engine::detail {

// A trigger only needs to know whether it overlaps what it meets, not where and how deep: the exact
// overlap of two boxes or of a box and a ball takes a few dozen operations, where Bullet's general
// algorithms build a full set of contact points each step. The pair's manifold holds one point
// while they overlap and none otherwise. Solid pairs keep Bullet's own algorithm.
class TriggerAwareCreateFunc final : public btCollisionAlgorithmCreateFunc {
public:
    // `solid`: Bullet's algorithm for the same two shape types, for pairs without a trigger.
    explicit TriggerAwareCreateFunc(btCollisionAlgorithmCreateFunc* solid) : solid_(solid) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;

private:
    btCollisionAlgorithmCreateFunc* solid_;
};

// Puts the trigger-aware algorithm in front of Bullet's for boxes and balls.
class TriggerOverlaps {
public:
    TriggerOverlaps(btCollisionConfiguration& configuration, btCollisionDispatcher& dispatcher);

private:
    TriggerAwareCreateFunc boxBox_;
    TriggerAwareCreateFunc boxBall_;
    TriggerAwareCreateFunc ballBox_;
};

}  // namespace engine::detail
