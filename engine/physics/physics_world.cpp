#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <time.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_overlap_algorithm.h"
#include "engine/physics/wheel_collider.h"

namespace engine {
namespace detail {
namespace {

// Solids of one body sit in its compound shape; Bullet asks, child by child, whether two of them
// should meet. The answer is the layer matrix.
bool ChildShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderProxy* ca = ColliderOf(a);
    const ColliderProxy* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return (ca->collideMask >> cb->layer & 1u) != 0;
}

float Bounciness(const btCollisionObject* object) {
    float bounce = 0;
    if (const ColliderProxy* c = ColliderOf(object)) bounce = c->collider->bounciness;
    else if (const BodyProxy* b = BodyOf(object))
        for (const ColliderProxy* solid : b->solids) bounce = std::max(bounce, solid->collider->bounciness);
    return std::clamp(bounce, 0.0f, 1.0f);
}

// The livelier of the two surfaces sets the bounce: a bouncy wall throws back whatever hits it.
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(Bounciness(a), Bounciness(b));
}

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return world_.ObjectsMayInteract(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                         *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const PhysicsWorld& world_;
};

// What one side of a broadphase pair is, for the rules in ObjectsMayInteract.
struct Side {
    const BodyProxy* body = nullptr;
    bool hasBody = false;
    bool dynamic = false;
    bool trigger = false;
    std::uint32_t layerBits = ~0u;
    std::uint32_t collideMask = ~0u;
};

Side Describe(const btCollisionObject& object) {
    Side side;
    if (const BodyProxy* body = BodyOf(&object)) {
        side.body = body;
        side.hasBody = true;
        side.dynamic = !body->rigidbody->IsKinematic();
        side.layerBits = body->layerBits;
        side.collideMask = body->collideMask;
    } else if (const ColliderProxy* collider = ColliderOf(&object)) {
        side.body = collider->body;
        side.hasBody = collider->body || collider->role == ProxyRole::Character;
        side.trigger = collider->trigger;
        side.layerBits = 1u << collider->layer;
        side.collideMask = collider->collideMask;
    }
    return side;
}

}  // namespace

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

struct BulletWorld {
    explicit BulletWorld(const PhysicsWorld& owner) : filter(owner) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Static scenery does not move by itself: the sync updates the boxes of what it moves.
        world.setForceUpdateAllAabbs(false);
    }
    // Bullet's pools start at 4096 contacts and pair algorithms (about 4 MB) and fall back to the
    // heap when full; the game's scenes hold a few hundred touching pairs at most.
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }
    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    TriggerOverlaps triggerOverlaps{configuration, dispatcher};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
};

}  // namespace detail

PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<detail::BulletWorld>(*this)),
      contacts_(std::make_unique<detail::ContactTracker>(*this)) {
    gCompoundChildShapePairCallback = detail::ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = detail::ChildShapesMeet;
    gCalculateCombinedRestitutionCallback = detail::CombinedRestitution;
    PhysicsConfig config = PhysicsConfig::Load(World::Current().ContentDir() + "/physics.json");
    for (auto [a, b] : config.ignoredLayerPairs) layers_.Ignore(a, b, true);
    queriesHitTriggers = config.queriesHitTriggers;
    SetGravity(config.gravity);
    World::Current().AddSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    if (World::Exists()) World::Current().RemoveSystem(this);
    // Components normally leave before the world goes; whatever is left is taken out of Bullet
    // before the proxies go, constraints first.
    for (auto& joint : joints_) {
        DropConstraint(*joint);
        joint->joint->proxy = nullptr;
    }
    joints_.clear();
    addedColliders_.clear();
    for (auto& collider : colliders_) {
        if (!collider) continue;
        if (collider->object && collider->objectInWorld)
            Dynamics().removeCollisionObject(collider->object.get());
        collider->collider->proxy = nullptr;
    }
    for (auto& body : bodies_) {
        if (body->body->isInWorld()) Dynamics().removeRigidBody(body->body.get());
        body->rigidbody->proxy = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
}

PhysicsWorld& PhysicsWorld::Current() {
    return World::Current().Extension<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    return World::Exists() ? World::Current().FindSystem<PhysicsWorld>() : nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::Dynamics() {
    return bullet_->world;
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    Dynamics().setGravity(detail::ToBullet(gravity));
    // Bullet tells only awake bodies; bodies that ignore gravity keep their zero.
    for (auto& body : bodies_) {
        if (body->body->getFlags() & BT_DISABLE_WORLD_GRAVITY) continue;
        body->body->setGravity(detail::ToBullet(gravity));
        body->body->activate();
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error("IgnoreLayerCollision: layers are numbers from 0 to 31");
        return;
    }
    if (layers_.Collides(layerA, layerB) != ignore) return;
    layers_.Ignore(layerA, layerB, ignore);
    for (auto& collider : colliders_)
        if (collider) collider->collideMask = layers_.Row(collider->layer);
    for (auto& body : bodies_) RefreshLayerAggregates(*body);
    // Pairs the broadphase kept were let in by the old matrix; they are found again.
    for (auto& body : bodies_) CleanPairs(*body->body);
    for (auto& collider : colliders_)
        if (collider && collider->object && collider->objectInWorld) CleanPairs(*collider->object);
}

void PhysicsWorld::CleanPairs(btCollisionObject& object) {
    btBroadphaseProxy* handle = object.getBroadphaseHandle();
    if (!handle) return;
    btOverlappingPairCache& pairs = *bullet_->world.getPairCache();
    pairs.cleanProxyFromPairs(handle, &bullet_->dispatcher);
    // The broadphase asks the pair filter only when a box moves or is added, so a pair it refused
    // under the old layers (a body before its first solid) would stay unknown while both stand
    // still: every box it overlaps is offered again.
    struct Overlaps : btBroadphaseAabbCallback {
        std::vector<btBroadphaseProxy*> found;
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(const_cast<btBroadphaseProxy*>(proxy));
            return true;
        }
    } overlaps;
    bullet_->broadphase.aabbTest(handle->m_aabbMin, handle->m_aabbMax, overlaps);
    for (btBroadphaseProxy* other : overlaps.found)
        if (other != handle) pairs.addOverlappingPair(handle, other);
}

bool PhysicsWorld::ObjectsMayInteract(const btCollisionObject& a, const btCollisionObject& b) const {
    detail::Side sa = detail::Describe(a);
    detail::Side sb = detail::Describe(b);
    if (sa.body && sa.body == sb.body) return false;
    if ((sa.layerBits & sb.collideMask) == 0) return false;
    // Triggers need a body on one side; solids need a dynamic body on one side.
    if (sa.trigger || sb.trigger) return sa.hasBody || sb.hasBody;
    return sa.dynamic || sb.dynamic;
}

bool PhysicsWorld::CollidersInteract(const detail::ColliderProxy& a, const detail::ColliderProxy& b) const {
    if (a.body && a.body == b.body) return false;
    if (!layers_.Collides(a.layer, b.layer)) return false;
    bool aHasBody = a.body || a.role == detail::ProxyRole::Character;
    bool bHasBody = b.body || b.role == detail::ProxyRole::Character;
    if (a.trigger || b.trigger) return aHasBody || bHasBody;
    bool aDynamic = a.body && !a.body->rigidbody->IsKinematic();
    bool bDynamic = b.body && !b.body->rigidbody->IsKinematic();
    return aDynamic || bDynamic;
}

void PhysicsWorld::SyncTransforms() {
    FlushAddedColliders();
    if (depthsDirty_) SortBodies();
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]) SyncCollider(*colliders_[i]);
    for (size_t i = 0; i < joints_.size(); ++i) SyncJoint(*joints_[i]);
}

void PhysicsWorld::FixedStep() {
    float dt = Time::deltaTime;
    if (dt <= 0) return;
    SyncTransforms();
    PrepareBodies(dt);
    for (auto& body : bodies_)
        if (!body->wheels.empty()) WheelCollider::SimulateWheels(*body, *this, dt);
    double started = detail::ThreadMilliseconds();
    Dynamics().stepSimulation(dt, 0, dt);
    bulletStepMilliseconds_ += detail::ThreadMilliseconds() - started;
    WriteBack();
    // Kinematic bodies under bodies that just moved follow them now, not a step late.
    for (auto& body : bodies_)
        if (body->rigidbody->IsKinematic()) SyncBody(*body);
    contacts_->Update(bullet_->dispatcher);
}

}  // namespace engine
