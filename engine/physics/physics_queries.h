#pragma once
// Ray, overlap and sweep queries over the physics world, collider by collider (a body's compound
// is looked at child by child, so layers, triggers and mesh triangles are known per collider).
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class PhysicsWorld;

namespace detail {

struct BodyProxy;
struct ColliderProxy;

struct QueryFilter {
    int layerMask = -1;
    bool hitTriggers = true;
    std::uint32_t touchesLayers = ~0u;  // only colliders on these layers (a layer's matrix row)
    const BodyProxy* ignoreBody = nullptr;
    const ColliderProxy* ignoreCollider = nullptr;
    bool Accepts(const ColliderProxy& collider) const;
};

struct RayHitRecord {
    ColliderProxy* collider = nullptr;
    float fraction = 1;
    btVector3 normal;
    int triangle = -1;
    btTransform shapeTransform;  // where the hit shape stood
};

// The colliders that the segment meets, nearest first.
void CastRay(PhysicsWorld& world, const btVector3& from, const btVector3& to, const QueryFilter& filter,
             std::vector<RayHitRecord>& hits);
// The nearest of them; false when there is none. Allocates nothing (wheels cast every step).
bool CastRayClosest(PhysicsWorld& world, const btVector3& from, const btVector3& to,
                    const QueryFilter& filter, RayHitRecord& hit);
// A hit as callers see it; `length` is the segment's.
RaycastHit ToRaycastHit(const RayHitRecord& record, const btVector3& from, const btVector3& to);
// Colliders that overlap the shape placed at `pose`, in a fixed order.
std::vector<Collider*> Overlap(PhysicsWorld& world, const btConvexShape& shape, const btTransform& pose,
                               const QueryFilter& filter);

struct SweepHit {
    float fraction = 1;
    btVector3 normal;
    btVector3 point;
    ColliderProxy* collider = nullptr;
};
// The first solid the shape meets moving from `from` to `to`; contacts it moves away from are
// passed by.
bool SweepClosest(PhysicsWorld& world, const btConvexShape& shape, const btTransform& from,
                  const btTransform& to, const QueryFilter& filter, SweepHit& hit);

}  // namespace detail
}  // namespace engine
