/*
 * Front end for queries and settings of the current physics world. A ray query becomes a finite
 * segment first, then the world is fetched through QueryWorld and the cast runs with a filter
 * built from the layer mask and trigger choice. Overlap queries build a temporary Bullet shape on
 * the stack and skip the segment step. The settings functions forward straight to the world, so
 * they act on whichever one is current at the call.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Queries get their world here rather than from Current, so that FlushAddedColliders has run
// before they look at it.
PhysicsWorld& QueryWorld() {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.FlushAddedColliders();
    return world;
}

detail::QueryFilter FilterFor(const PhysicsWorld& world, int layerMask, QueryTriggerInteraction triggers) {
    detail::QueryFilter filter;
    filter.layerMask = layerMask;
    // An explicit choice by the caller wins; the world's setting counts only for UseGlobal. Any
    // other value leaves triggers out.
    filter.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                         (triggers == QueryTriggerInteraction::UseGlobal && world.queriesHitTriggers);
    return filter;
}

// The ray as a segment; false when it has no direction or no length.
bool Segment(Vector3 origin, Vector3 direction, float maxDistance, btVector3& from, btVector3& to) {
    Vector3 unit = direction.Normalized();
    // The default of infinity becomes kMaxRayDistance here, which keeps the end point finite.
    // Direction length has no effect: (0, 0, 5) with a distance of 20 from the origin ends at (0,
    // 0, 20).
    float length = std::min(maxDistance, Physics::kMaxRayDistance);
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (unit.SqrMagnitude() == 0 || !(length > 0)) return false;
    from = detail::ToBullet(origin);
    to = detail::ToBullet(origin + unit * length);
    return true;
}

}  // namespace

Vector3 Physics::Gravity() {
    return PhysicsWorld::Current().Gravity();
}
void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}
bool Physics::QueriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Current().queriesHitTriggers = hit;
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}
void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The hit is filled and dropped; this overload shares the nearest-hit search and costs the
    // same.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    btVector3 from, to;
    if (!Segment(origin, direction, maxDistance, from, to)) return false;
    PhysicsWorld& world = QueryWorld();
    detail::RayHitRecord nearest;
    // On a miss the caller's hit keeps its earlier contents, so it means something only after
    // true.
    if (!detail::CastRayClosest(world, from, to, FilterFor(world, layerMask, triggers), nearest))
        return false;
    hit = detail::ToRaycastHit(nearest, from, to);
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> result;
    btVector3 from, to;
    if (!Segment(origin, direction, maxDistance, from, to)) return result;
    PhysicsWorld& world = QueryWorld();
    std::vector<detail::RayHitRecord> hits;
    detail::CastRay(world, from, to, FilterFor(world, layerMask, triggers), hits);
    result.reserve(hits.size());
    // Results stay in the order CastRay delivered them; nothing is sorted here.
    for (auto& record : hits) result.push_back(detail::ToRaycastHit(record, from, to));
    return result;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld& world = QueryWorld();
    // The sign is dropped and a floor applied, so a radius of -2 acts as 2 and a radius of 0
    // becomes a tiny sphere that works as a point test.
    btSphereShape sphere(std::max(std::fabs(radius), 1e-4f));
    return detail::Overlap(world, sphere,
                           btTransform(btQuaternion::getIdentity(), detail::ToBullet(position)),
                           FilterFor(world, layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = QueryWorld();
    // Each half extent is treated like the sphere's radius, so a flat or mirrored box remains a
    // valid shape.
    btVector3 extents(std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
                      std::max(std::fabs(halfExtents.z), 1e-4f));
    btBoxShape box(extents);
    // Bullet's box keeps its margin inside the half extents, so a margin larger than the smallest
    // one would turn the inner core negative. Half extents of 1, 0.01 and 1 give a margin of 0.01;
    // from 0.04 upwards the margin stays 0.04.
    box.setMargin(std::min<btScalar>(0.04f, std::min({extents.x(), extents.y(), extents.z()})));
    return detail::Overlap(world, box, detail::ToBullet(center, orientation),
                           FilterFor(world, layerMask, triggers));
}

}  // namespace engine
