/*
 * Replaces full contact generation with a yes-or-no overlap test for pairs in which at least one
 * side is a trigger. TriggerOverlaps registers the create functions with the dispatcher; each one
 * picks, per pair, between the overlap algorithm and the Bullet algorithm it wraps. The overlap
 * algorithm owns one manifold, empties it at each run and puts a single point back while the
 * shapes overlap, so code that reads manifolds sees triggers just like solid contacts.
 */
#include "engine/physics/trigger_overlap_algorithm.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace engine::detail {
namespace {

bool IsTrigger(const btCollisionObjectWrapper* side) {
    return !side->getCollisionObject()->hasContactResponse();
}

// Separating-axis test of two boxes: their face normals and the nine cross products of edges.
bool BoxesOverlap(const btBoxShape& boxA, const btTransform& poseA, const btBoxShape& boxB,
                  const btTransform& poseB) {
    // Bullet stores a box's extents without the collision margin, so the margin is added back to
    // test the full box. The slack of SlackBoxShape is only in its bounding box and does not count
    // here.
    const btVector3 a = boxA.getHalfExtentsWithMargin();
    const btVector3 b = boxB.getHalfExtentsWithMargin();
    // B's axes and centre in A's frame.
    const btMatrix3x3 r = poseA.getBasis().transposeTimes(poseB.getBasis());
    const btVector3 t = poseA.getBasis().transpose() * (poseB.getOrigin() - poseA.getOrigin());
    // A little added to every term, so that parallel edges (a zero cross product) still decide.
    constexpr btScalar kEpsilon = 1e-6f;
    btScalar abs[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) abs[i][j] = std::fabs(r[i][j]) + kEpsilon;
    // A's face normals: the boxes are apart if the centre distance along one exceeds both reaches.
    // Two unrotated boxes with half extents 0.5 and centres 1.2 apart on x leave here, as 1.2 >
    // 0.5 + 0.5; at 0.9 no axis parts them.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(t[i]) > a[i] + b[0] * abs[i][0] + b[1] * abs[i][1] + b[2] * abs[i][2]) return false;
    for (int j = 0; j < 3; ++j) {
        btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(along) > a[0] * abs[0][j] + a[1] * abs[1][j] + a[2] * abs[2][j] + b[j]) return false;
    }
    // Edge against edge: the axis is A's axis i crossed with B's axis j. It is not normalised,
    // which is harmless because both sides of the comparison scale with its length.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            btScalar along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            btScalar reach = a[i1] * abs[i2][j] + a[i2] * abs[i1][j] + b[j1] * abs[i][j2] + b[j2] * abs[i][j1];
            if (std::fabs(along) > reach) return false;
        }
    }
    return true;
}

bool BoxAndBallOverlap(const btBoxShape& box, const btTransform& boxPose, const btSphereShape& ball,
                       const btTransform& ballPose) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    btVector3 local = boxPose.invXform(ballPose.getOrigin());
    // The point of the box closest to the ball's centre. A centre inside the box is its own
    // nearest point, so the distance is 0 and they overlap. With half extents 0.5, radius 0.3 and
    // the centre at x = 0.7, the squared distance 0.04 is within 0.09.
    btVector3 nearest(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
                      std::clamp(local.z(), -half.z(), half.z()));
    btScalar radius = ball.getRadius();
    return (local - nearest).length2() <= radius * radius;
}

// The casts are unchecked: a pair that is not two boxes must be one box and one ball, which holds
// because TriggerOverlaps registers only those combinations.
bool Overlap(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    const btCollisionShape* shapeA = a->getCollisionShape();
    const btCollisionShape* shapeB = b->getCollisionShape();
    if (shapeA->getShapeType() == BOX_SHAPE_PROXYTYPE && shapeB->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return BoxesOverlap(*static_cast<const btBoxShape*>(shapeA), a->getWorldTransform(),
                            *static_cast<const btBoxShape*>(shapeB), b->getWorldTransform());
    if (shapeA->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return BoxAndBallOverlap(*static_cast<const btBoxShape*>(shapeA), a->getWorldTransform(),
                                 *static_cast<const btSphereShape*>(shapeB), b->getWorldTransform());
    return BoxAndBallOverlap(*static_cast<const btBoxShape*>(shapeB), b->getWorldTransform(),
                             *static_cast<const btSphereShape*>(shapeA), a->getWorldTransform());
}

class TriggerOverlapAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                            const btCollisionObjectWrapper* b)
        : btActivatingCollisionAlgorithm(info, a, b) {
        // A pair the dispatcher filters out gets no manifold, and the other methods then treat it
        // as having no contact.
        if (m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject()))
            manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    }
    ~TriggerOverlapAlgorithm() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }
    TriggerOverlapAlgorithm(const TriggerOverlapAlgorithm&) = delete;
    TriggerOverlapAlgorithm& operator=(const TriggerOverlapAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!manifold_) return;
        result->setPersistentManifold(manifold_);
        // Emptied before the test, otherwise the point of an earlier step would outlive the
        // overlap.
        manifold_->clearManifold();
        if (!Overlap(a, b)) return;
        // One touching point between the centres stands for the overlap.
        btVector3 fromB = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
        // Bullet expects the normal to point from B towards A. Coinciding centres give no
        // direction to normalise, so up is used.
        btVector3 normal = fromB.fuzzyZero() ? btVector3(0, 1, 0) : fromB.normalized();
        result->addContactPoint(normal, b->getWorldTransform().getOrigin() + fromB * 0.5f, 0);
    }
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // 1 means the whole step passes without an impact.
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

private:
    btPersistentManifold* manifold_ = nullptr;
};

}  // namespace

btCollisionAlgorithm* TriggerAwareCreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                       const btCollisionObjectWrapper* a,
                                                                       const btCollisionObjectWrapper* b) {
    if (!IsTrigger(a) && !IsTrigger(b)) return solid_->CreateCollisionAlgorithm(info, a, b);
    // The dispatcher frees its algorithms itself, so the memory has to come from its allocator,
    // with the object constructed in place.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
    return new (memory) TriggerOverlapAlgorithm(info, a, b);
}

// The configuration's own functions are wrapped first, then the dispatcher's entries are pointed
// at the wrappers. The dispatcher keeps these addresses, so this object must stay in place for as
// long as the dispatcher creates algorithms.
TriggerOverlaps::TriggerOverlaps(btCollisionConfiguration& configuration, btCollisionDispatcher& dispatcher)
    : boxBox_(configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE)),
      boxBall_(configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE)),
      ballBox_(configuration.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE)) {
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &boxBox_);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxBall_);
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &ballBox_);
}

}  // namespace engine::detail
