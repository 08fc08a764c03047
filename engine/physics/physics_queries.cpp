/*
 * Answers ray, overlap and sweep queries by letting Bullet's broadphase propose objects and then
 * judging the colliders in them one at a time. Both ray queries go through Cast, which gathers
 * candidates, filters them and tests each accepted shape; the callback's return value decides how
 * far the remaining tests still look. Overlap and SweepClosest run Bullet's contact and sweep
 * tests instead and filter inside the callbacks. Ray and sweep hits are fractions of the path, 0
 * at its start and 1 at its end, until ToRaycastHit turns a ray record into a point and a
 * distance.
 */
#include "engine/physics/physics_queries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {
namespace {

// Rays test convex shapes by the GJK cast, not the default sub-simplex one.
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

// Collects what the broadphase finds along the ray and tests nothing itself; the first few in
// place, the rest in a list.
struct Candidates : btCollisionWorld::RayResultCallback {
    static constexpr int kInPlace = 16;
    // Mutable because Bullet calls needsCollision on a const callback, and that is where objects
    // get recorded. Entries from `count` on are uninitialised. Of 20 candidates, 16 land here and
    // 4 in `more`.
    mutable const btCollisionObject* first[kInPlace];
    mutable int count = 0;
    mutable std::vector<const btCollisionObject*> more;
    // Returning false keeps Bullet from testing the object's shape, so no hit shortens the walk
    // and objects behind the nearest one are recorded too.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Add(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return false;
    }
    void Add(const btCollisionObject* object) const {
        if (count < kInPlace)
            first[count++] = object;
        else
            more.push_back(object);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1; }
    template <typename F>
    void ForEach(F&& visit) const {
        for (int i = 0; i < count; ++i) visit(first[i]);
        for (const btCollisionObject* object : more) visit(object);
    }
};

// A segment shorter than this looks the broadphase up by its box: cheaper than the broadphase's
// ray walk, in the same order, with a few more candidates, which the exact tests turn away.
constexpr float kBoxLookupLength = 5;

void FindCandidates(PhysicsWorld& world, const btVector3& from, const btVector3& to, Candidates& candidates) {
    // Compares squares to spare a root: the limit is 25, and a segment exactly 5 long still goes
    // by its box.
    if ((to - from).length2() > kBoxLookupLength * kBoxLookupLength) {
        world.Dynamics().rayTest(from, to, candidates);
        return;
    }
    struct Visit : btDbvt::ICollide {
        explicit Visit(Candidates& candidates) : candidates(candidates) {}
        void Process(const btDbvtNode* leaf) override {
            candidates.Add(
                static_cast<const btCollisionObject*>(static_cast<btDbvtProxy*>(leaf->data)->m_clientObject));
        }
        Candidates& candidates;
    } visit(candidates);
    // The box spans both end points whatever the direction: from (0, 2, 0) to (0, 1, 3) gives low
    // (0, 1, 0) and high (0, 2, 3).
    btVector3 low = from, high = from;
    low.setMin(to);
    high.setMax(to);
    const btDbvtVolume box = btDbvtVolume::FromMM(low, high);
    // The physics world's broadphase is a box tree; its moving and its standing sets, in the
    // order its ray walk takes them.
    auto& broadphase = static_cast<btDbvtBroadphase&>(*world.Dynamics().getBroadphase());
    for (btDbvt& set : broadphase.m_sets) set.collideTV(set.m_root, box, visit);
}

// The nearest hit on one shape.
struct SingleShape : btCollisionWorld::RayResultCallback {
    btVector3 normal{0, 1, 0};
    int triangle = -1;
    btTransform placed;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        // hasHit() looks at this pointer; if it stayed null, Cast would take the hit for a miss.
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace ? result.m_hitNormalLocal : placed.getBasis() * result.m_hitNormalLocal;
        // Convex shapes come without shape info, and a negative part marks an index that is not a
        // mesh triangle; both leave -1.
        triangle = result.m_localShapeInfo && result.m_localShapeInfo->m_shapePart >= 0
                       ? result.m_localShapeInfo->m_triangleIndex
                       : -1;
        return result.m_hitFraction;
    }
};

// Bullet casts rays on convex shapes iteratively, to about a centimetre: too coarse for a wheel's
// suspension on a box. Boxes and balls are cast exactly; a ray that starts inside misses them.
bool RayOnBox(const btBoxShape& box, const btTransform& placed, const btVector3& from, const btVector3& to,
              float& fraction, btVector3& normal) {
    // Works in the box's own frame, where its faces lie square to the axes. `d` is not normalised,
    // so the values found along it are already fractions of the segment. `fraction` holds the
    // farthest hit still wanted on entry and the hit itself on success.
    btTransform inverse = placed.inverse();
    btVector3 a = inverse * from;
    btVector3 d = inverse * to - a;
    btVector3 half = box.getHalfExtentsWithMargin();
    float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by almost zero. It misses if it runs
        // outside them; otherwise the pair sets no bound.
        if (std::fabs(d[i]) < 1e-12f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        // The ray is inside the box between the latest entry and the earliest exit of the three
        // axes. With half extent 1 and x running from -3 to 3, t0 is 2/6 and t1 is 4/6: it enters
        // at 1/3 through the -x face.
        float t0 = (-half[i] - a[i]) / d[i];
        float t1 = (half[i] - a[i]) / d[i];
        float s = -1;
        // Moving towards negative coordinates, the ray meets the positive face first, so the
        // bounds swap and the normal's sign flips.
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = s;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // No axis means a segment of almost no length; a negative entry means that the ray starts
    // inside or the box lies behind it.
    if (axis < 0 || enter < 0 || enter > fraction) return false;
    btVector3 local(0, 0, 0);
    local[axis] = side;
    fraction = enter;
    normal = placed.getBasis() * local;
    return true;
}

// Solves a*t*t + 2*b*t + c = 0 for the nearer root. From z = -3 to z = 3 through a ball of radius
// 1 at the origin, a is 36, b is -18 and c is 8; the discriminant is 36 and t is (18 - 6) / 36 =
// 1/3, at z = -1. A negative c means that the start lies inside.
bool RayOnBall(const btSphereShape& ball, const btTransform& placed, const btVector3& from,
               const btVector3& to, float& fraction, btVector3& normal) {
    btVector3 d = to - from;
    btVector3 m = from - placed.getOrigin();
    float r = ball.getRadius();
    float a = d.length2();
    float b = m.dot(d);
    float c = m.length2() - r * r;
    if (a <= 0 || c < 0) return false;
    float discriminant = b * b - a * c;
    if (discriminant < 0) return false;
    float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0 || t > fraction) return false;
    fraction = t;
    normal = (m + d * t).normalized();
    return true;
}

// A short ray on a mesh goes through the mesh's grid; false when the grid does not serve it.
bool MeshRay(const ColliderProxy* collider, const btCollisionShape* shape, const btTransform& placed,
             const btVector3& from, const btVector3& to, float& fraction, btVector3& normal, int& triangle,
             bool& hit) {
    if (shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE || !collider) return false;
    const TriangleStorage* storage = collider->built.storage ? collider->built.storage->Triangles() : nullptr;
    // The grid is built from the collider's stored triangles, so it may answer only for the very
    // shape they belong to.
    if (!storage || collider->built.shape.get() != shape) return false;
    if (!storage->rayGrid)
        storage->rayGrid =
            std::make_unique<MeshRayGrid>(*static_cast<btBvhTriangleMeshShape*>(collider->built.shape.get()),
                                          storage->vertices, storage->indices);
    MeshRayHit found;
    found.fraction = fraction;
    // The return value says whether the grid answered, `hit` whether it found something. An
    // answered miss must not be cast again by Bullet.
    if (!storage->rayGrid->Cast(placed, from, to, kRayFlags, found, hit)) return false;
    if (hit) {
        fraction = found.fraction;
        normal = found.normal;
        triangle = found.triangle;
    }
    return true;
}

// A coarse test on the union of the layers of the body's solids. A body with solids on layers 3
// and 8 passes a mask for layer 8 alone; Accepts then turns away the child on layer 3.
bool BodyMayPass(const BodyProxy& body, const QueryFilter& filter) {
    return &body != filter.ignoreBody && (body.layerBits & static_cast<std::uint32_t>(filter.layerMask)) != 0;
}

}  // namespace

// Wheels and colliders without a shape are never found. The collider's layer must be in both
// masks, each tested by shifting that layer's bit down to bit 0: mask 0x100 shifted by 8 leaves 1,
// so layer 8 passes.
bool QueryFilter::Accepts(const ColliderProxy& c) const {
    if (&c == ignoreCollider || !c.built.shape || c.role == ProxyRole::Wheel) return false;
    if (ignoreBody && c.body == ignoreBody) return false;
    if (c.trigger && !hitTriggers) return false;
    if ((static_cast<std::uint32_t>(layerMask) >> c.layer & 1u) == 0) return false;
    return (touchesLayers >> c.layer & 1u) != 0;
}

// Casts the segment on every collider the filter accepts; `report` gets each hit and returns the
// fraction beyond which hits no longer matter (1 to see them all).
template <typename Report>
void Cast(PhysicsWorld& world, const btVector3& from, const btVector3& to, const QueryFilter& filter,
          Report&& report) {
    Candidates candidates;
    FindCandidates(world, from, to, candidates);
    // Shared by all candidates: each test starts from it and drops hits beyond it, so a callback
    // that returns its nearest fraction makes later tests give up sooner.
    float limit = 1;
    auto test = [&](const btCollisionObject* object, ColliderProxy* collider, const btCollisionShape* shape,
                    const btTransform& placed) {
        float fraction = limit;
        btVector3 normal;
        bool hit = false;
        int triangle = -1;
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            hit = RayOnBox(*static_cast<const btBoxShape*>(shape), placed, from, to, fraction, normal);
        } else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            hit = RayOnBall(*static_cast<const btSphereShape*>(shape), placed, from, to, fraction, normal);
        } else if (!MeshRay(collider, shape, placed, from, to, fraction, normal, triangle, hit)) {
            // Only shapes without an exact test of their own need the ray as poses.
            const btTransform fromPose(btQuaternion::getIdentity(), from);
            const btTransform toPose(btQuaternion::getIdentity(), to);
            SingleShape single;
            // Needed before the cast, because addSingleResult turns local normals into world ones
            // with it.
            single.placed = placed;
            single.m_closestHitFraction = limit;
            single.m_flags |= kRayFlags;
            btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(object), shape,
                                            placed, single);
            hit = single.hasHit();
            fraction = single.m_closestHitFraction;
            normal = single.normal;
            triangle = single.triangle;
        }
        if (hit) limit = report(RayHitRecord{collider, fraction, normal.normalized(), triangle, placed});
    };
    // A body's solids are tested child by child, each placed by the body's transform times its own
    // child transform. Other objects carry one collider and are tested as they stand. An object
    // marked as neither is passed over.
    candidates.ForEach([&](const btCollisionObject* object) {
        if (BodyProxy* body = BodyOf(object)) {
            if (!BodyMayPass(*body, filter)) return;
            const btCompoundShape& compound = *body->compound;
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                ColliderProxy* collider = ColliderOf(compound.getChildShape(i));
                if (collider && filter.Accepts(*collider))
                    test(object, collider, compound.getChildShape(i),
                         object->getWorldTransform() * compound.getChildTransform(i));
            }
        } else if (ColliderProxy* collider = ColliderOf(object)) {
            if (filter.Accepts(*collider))
                test(object, collider, object->getCollisionShape(), object->getWorldTransform());
        }
    });
}

// Returning 1 keeps the limit open so that farther hits are still reported. They arrive in
// broadphase order, hence the sort; equal fractions keep the order in which they were found.
void CastRay(PhysicsWorld& world, const btVector3& from, const btVector3& to, const QueryFilter& filter,
             std::vector<RayHitRecord>& hits) {
    hits.clear();
    Cast(world, from, to, filter, [&](const RayHitRecord& hit) {
        hits.push_back(hit);
        return 1.0f;
    });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHitRecord& a, const RayHitRecord& b) { return a.fraction < b.fraction; });
}

// `found` guards the first comparison, so whatever fraction the caller left in `hit` does not
// matter. After a hit at 0.6, one at 0.8 is refused by the limit and one at 0.4 takes over; on a
// tie the earlier one stays. Without a hit, `hit` is left untouched.
bool CastRayClosest(PhysicsWorld& world, const btVector3& from, const btVector3& to,
                    const QueryFilter& filter, RayHitRecord& hit) {
    bool found = false;
    Cast(world, from, to, filter, [&](const RayHitRecord& candidate) {
        if (!found || candidate.fraction < hit.fraction) hit = candidate;
        found = true;
        return hit.fraction;
    });
    return found;
}

RaycastHit ToRaycastHit(const RayHitRecord& record, const btVector3& from, const btVector3& to) {
    RaycastHit hit;
    btVector3 point = from.lerp(to, record.fraction);
    hit.point = FromBullet(point);
    hit.normal = FromBullet(record.normal);
    hit.distance = (to - from).length() * record.fraction;
    hit.collider = record.collider->collider;
    hit.rigidbody = record.collider->body ? record.collider->body->rigidbody : nullptr;
    hit.transform = hit.rigidbody ? hit.rigidbody->transform : hit.collider->transform;
    auto* triangles = dynamic_cast<const TriangleStorage*>(record.collider->built.storage.get());
    // The triangle's last index must exist: 12 indices hold triangles 0 to 3, since 3 * 3 + 2 is
    // 11. Otherwise the hit goes back without triangle data.
    if (record.triangle < 0 || !triangles ||
        static_cast<size_t>(record.triangle) * 3 + 2 >= triangles->indices.size())
        return hit;
    hit.triangleIndex = record.triangle;
    int corner[3];
    btVector3 p[3];
    for (int k = 0; k < 3; ++k) {
        corner[k] = triangles->indices[static_cast<size_t>(record.triangle) * 3 + k];
        const btScalar* v = &triangles->vertices[static_cast<size_t>(corner[k]) * 3];
        // The stored vertices already carry the scale, so the shape's placement alone brings them
        // into the world.
        p[k] = record.shapeTransform * btVector3(v[0], v[1], v[2]);
    }
    // Finds the weights v and w of the second and third corner; the first takes the rest. For
    // corners (0, 0, 0), (2, 0, 0), (0, 2, 0) and point (0.5, 1, 0), the denominator is 16, v is
    // 4/16 and w is 8/16, so the weights are 0.25, 0.25 and 0.5.
    btVector3 e0 = p[1] - p[0], e1 = p[2] - p[0], e2 = point - p[0];
    float d00 = e0.dot(e0), d01 = e0.dot(e1), d11 = e1.dot(e1), d20 = e2.dot(e0), d21 = e2.dot(e1);
    float denominator = d00 * d11 - d01 * d01;
    // A triangle without area has no such weights; the hit keeps its triangle index but gets no
    // coordinates.
    if (denominator == 0) return hit;
    float v = (d11 * d20 - d01 * d21) / denominator;
    float w = (d00 * d21 - d01 * d20) / denominator;
    hit.barycentricCoordinate = {1 - v - w, v, w};
    // True when there is one uv for each three vertex numbers, so the corner indices are valid for
    // both arrays.
    if (triangles->uv.size() * 3 == triangles->vertices.size()) {
        Vector2 uv0 = triangles->uv[static_cast<size_t>(corner[0])];
        Vector2 uv1 = triangles->uv[static_cast<size_t>(corner[1])];
        Vector2 uv2 = triangles->uv[static_cast<size_t>(corner[2])];
        hit.textureCoord = uv0 * (1 - v - w) + uv1 * v + uv2 * w;
    }
    return hit;
}

std::vector<Collider*> Overlap(PhysicsWorld& world, const btConvexShape& shape, const btTransform& pose,
                               const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    struct Callback : btCollisionWorld::ContactResultCallback {
        const QueryFilter* filter = nullptr;
        const btCollisionObject* probe = nullptr;
        // Keyed by instance id, so a collider touched at several points is listed once and the
        // result comes out in id order.
        std::map<std::uint64_t, Collider*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (const BodyProxy* body = BodyOf(object)) return BodyMayPass(*body, *filter);
            const ColliderProxy* collider = ColliderOf(object);
            return collider && filter->Accepts(*collider);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // A positive distance is a gap: Bullet also reports points that are near but not
            // touching.
            if (point.getDistance() > 0) return 0;
            const btCollisionObjectWrapper* other = a->getCollisionObject() == probe ? b : a;
            // The child shape (or the mesh whose triangle it is) names the collider.
            ColliderProxy* collider = nullptr;
            // A hit on a mesh may name a single triangle, whose shape has no collider; its parents
            // lead to the mesh and then to the compound.
            for (const btCollisionObjectWrapper* at = other; at && !collider; at = at->m_parent)
                collider = ColliderOf(at->getCollisionShape());
            if (!collider) collider = ColliderOf(other->getCollisionObject());
            // needsCollision let a body in by its combined layers, so the single child still has
            // to pass the filter.
            if (collider && filter->Accepts(*collider))
                found[collider->collider->GetInstanceID()] = collider->collider;
            return 0;
        }
    } callback;
    callback.filter = &filter;
    callback.probe = &probe;
    world.Dynamics().contactTest(&probe, callback);
    std::vector<Collider*> result;
    result.reserve(callback.found.size());
    for (auto& [id, collider] : callback.found) result.push_back(collider);
    return result;
}

bool SweepClosest(PhysicsWorld& world, const btConvexShape& shape, const btTransform& from,
                  const btTransform& to, const QueryFilter& filter, SweepHit& hit) {
    struct Callback : btCollisionWorld::ClosestConvexResultCallback {
        Callback(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b) {}
        const QueryFilter* filter = nullptr;
        btVector3 direction;
        ColliderProxy* collider = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (const BodyProxy* body = BodyOf(object)) return BodyMayPass(*body, *filter);
            const ColliderProxy* c = ColliderOf(object);
            // Triggers are refused even if the filter accepts them, because a sweep looks for
            // something solid.
            return c && !c->trigger && filter->Accepts(*c);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool normalInWorldSpace) override {
            btVector3 normal =
                normalInWorldSpace
                    ? result.m_hitNormalLocal
                    : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            // Already touching and moving away (or along): no obstacle.
            if (normal.dot(direction) > -1e-4f) return 1;
            ColliderProxy* c = ColliderOf(result.m_hitCollisionObject);
            if (const BodyProxy* body = BodyOf(result.m_hitCollisionObject)) {
                // For a convex child of a compound, Bullet puts the child's number in the triangle
                // index. The range check keeps the lookup inside the compound; if it fails, the
                // hit still counts but `collider` is null.
                int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
                if (child >= 0 && child < body->compound->getNumChildShapes())
                    c = ColliderOf(body->compound->getChildShape(child));
                if (c && !filter->Accepts(*c)) return 1;
            }
            collider = c;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
        }
    } callback(from.getOrigin(), to.getOrigin());
    callback.filter = &filter;
    // Must be set before the sweep, as addSingleResult reads it. Unit length makes the tolerance
    // there depend on the angle, not on the distance swept.
    callback.direction = (to.getOrigin() - from.getOrigin()).normalized();
    world.Dynamics().convexSweepTest(&shape, from, to, callback, 0);
    if (!callback.hasHit()) return false;
    hit.fraction = callback.m_closestHitFraction;
    hit.normal = callback.m_hitNormalWorld.normalized();
    hit.point = callback.m_hitPointWorld;
    hit.collider = callback.collider;
    return true;
}

}  // namespace engine::detail
