/*
 * Keeps each Rigidbody's Bullet body in step with its transform. Bullet places a body by its
 * centre of mass and the engine by the transform's origin, so UpdateMass, PlaceBody and WriteBack
 * convert between the two through centerOfMass. SyncBody carries transform changes to Bullet
 * before the step, PrepareBodies damps velocities and notes who is awake, and WriteBack returns
 * the results to the transforms. The synced pose, shared by SyncBody and WriteBack, tells a move
 * made by other code from one the physics made. Attached triggers are separate Bullet objects, so
 * whatever changes a body's pose or centre must end in PlaceAttachedTriggers.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine {
namespace {

using detail::BodyProxy;
using detail::ColliderProxy;
using detail::FromBullet;
using detail::ToBullet;

// Exact on purpose, with no tolerance, so even the smallest move counts. It compares values: 0
// equals -0, and a NaN never equals itself, so such a pose always looks moved.
bool SameBits(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool SameBits(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// A kinematic body moved further than this in one step was placed, not driven: it gets no velocity
// from the jump (which would fling whatever it lands on).
constexpr float kKinematicJumpMeters = 2.0f;
// Bodies slower than these for two seconds fall asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

int DepthOf(const Transform* t) {
    int depth = 0;
    for (t = t->Parent(); t; t = t->Parent()) ++depth;
    return depth;
}

// Bullet multiplies pushes by this factor per world axis: 0 freezes the axis, 1 leaves it free.
btVector3 LinearFactor(RigidbodyConstraints c) {
    return {HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}
btVector3 AngularFactor(RigidbodyConstraints c) {
    return {HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// Inertia of one solid about the body's centre of mass, in the body's axes.
btMatrix3x3 SolidInertia(const ColliderProxy& solid, float mass, Vector3 com) {
    btVector3 local(0, 0, 0);
    const btCollisionShape& shape = *solid.built.shape;
    if (shape.isConvex()) {
        shape.calculateLocalInertia(mass, local);
    } else {
        // A triangle mesh rides kinematic bodies only; its box will do.
        btTransform identity = btTransform::getIdentity();
        btVector3 min, max;
        shape.getAabb(identity, min, max);
        btVector3 size = max - min;
        // The solid box formula, m/12 times the sum of the other two sides squared: 12 kg with
        // sides 1, 2 and 3 gives (13, 10, 5).
        local =
            mass / 12.0f *
            btVector3(size.y() * size.y() + size.z() * size.z(), size.x() * size.x() + size.z() * size.z(),
                      size.x() * size.x() + size.y() * size.y());
    }
    btMatrix3x3 r(ToBullet(solid.rotation));
    btMatrix3x3 diagonal(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
    // Turns the tensor from the shape's own axes into the body's.
    btMatrix3x3 tensor = r * diagonal * r.transpose();
    btVector3 d = ToBullet(solid.position + solid.shapeOffset - com);
    float dd = d.dot(d);
    // Parallel axis theorem, moving the tensor from the shape's centre to the body's. With mass 2
    // and d = (3, 0, 0) it adds 0 about x and 18 about y and z.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) tensor[i][j] += mass * ((i == j ? dd : 0.0f) - d[i] * d[j]);
    return tensor;
}

}  // namespace

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.proxy) return;
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& b = *owned;
    b.rigidbody = &rigidbody;
    b.compound = std::make_unique<btCompoundShape>(true, 0);
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.Mass(), nullptr, b.compound.get(),
                                                  btVector3(1, 1, 1));
    info.m_friction = 0.6f;
    info.m_restitution = 0;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(detail::kBodyObject);
    b.body->setUserPointer(&b);
    // Recorded as already synced, so the next SyncBody does not take the starting pose for a move.
    b.syncedPosition = rigidbody.transform->Position();
    b.syncedRotation = rigidbody.transform->Rotation();
    btTransform pose = ToBullet(b.syncedPosition, b.syncedRotation);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // Must come before the loop below: NearestBody finds a body only through its rigidbody's
    // proxy.
    rigidbody.proxy = &b;
    bodies_.push_back(std::move(owned));
    depthsDirty_ = true;
    // Colliders of the subtree that now have this body as their nearest move over to it.
    for (Collider* collider : rigidbody.gameObject->GetComponentsInChildren<Collider>())
        if (collider->proxy && collider->proxy->body != &b && NearestBody(*collider, nullptr) == &b)
            Attach(*collider->proxy, &b);
    // Last, so the body enters the Bullet world with its colliders already attached.
    ApplyBodyType(b);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyProxy* b = rigidbody.proxy;
    if (!b) return;
    // Constraints refer to the Bullet body, so they go while it still exists.
    DropConstraintsOf(*b);
    // Its colliders go to the next body up, or become scenery; their contacts carry on.
    std::vector<ColliderProxy*> attached = b->solids;
    // Gathered into a copy because Attach, through Detach, erases each collider from the body's
    // own lists as the loop below runs.
    attached.insert(attached.end(), b->triggers.begin(), b->triggers.end());
    attached.insert(attached.end(), b->wheels.begin(), b->wheels.end());
    // This body still has its proxy here, so it is passed as excluded; otherwise the search would
    // find it again.
    for (ColliderProxy* c : attached) Attach(*c, NearestBody(*c->collider, b));
    if (b->body->isInWorld()) Dynamics().removeRigidBody(b->body.get());
    rigidbody.proxy = nullptr;
    // Frees the body, which is why it left the Bullet world first. Erasing keeps the others in
    // order, so no new sort is needed.
    std::erase_if(bodies_, [b](const std::unique_ptr<BodyProxy>& p) { return p.get() == b; });
}

// Starts at the collider's own object and climbs. A Rigidbody without a proxy is passed over, and
// a null result means scenery.
BodyProxy* PhysicsWorld::NearestBody(const Collider& collider, const BodyProxy* excluded) const {
    for (Transform* t = collider.transform; t; t = t->Parent())
        if (auto* rigidbody = t->gameObject->GetComponent<Rigidbody>())
            if (rigidbody->proxy && rigidbody->proxy != excluded) return rigidbody->proxy;
    return nullptr;
}

void PhysicsWorld::ApplyBodyType(BodyProxy& b) {
    btRigidBody& body = *b.body;
    Rigidbody& rigidbody = *b.rigidbody;
    // Bullet sorts a body by its flags when it is added, so the body is taken out, changed and
    // added again at the end.
    if (body.isInWorld()) Dynamics().removeRigidBody(&body);
    bool wasKinematic = body.isKinematicObject();
    bool kinematic = rigidbody.IsKinematic();
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    if (rigidbody.UseGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Set before UpdateMass, since setMassProps works out the gravity force from this
        // acceleration and the new mass.
        body.setGravity(ToBullet(gravity_));
    } else {
        // Without this flag addRigidBody would give the body the world's gravity again.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    UpdateMass(b);
    if (kinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        if (wasKinematic) {
            // Bullet derives a velocity for a driven kinematic body; left in place, it would carry
            // the body off once it turns dynamic.
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        }
        // Forced, because a plain setActivationState does not leave DISABLE_DEACTIVATION, the
        // state a kinematic body was in.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    Dynamics().addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // UpdateMass placed the triggers already, but the activation state they copy was set after
    // that.
    PlaceAttachedTriggers(b);
}

void PhysicsWorld::UpdateMass(BodyProxy& b) {
    Rigidbody& rigidbody = *b.rigidbody;
    btRigidBody& body = *b.body;
    float totalVolume = 0;
    Vector3 weighted;
    for (ColliderProxy* solid : b.solids) {
        if (!solid->built.shape) continue;
        // The floor lets a flat or empty shape keep some weight and keeps the total above zero.
        float volume = std::max(solid->built.volume, 1e-9f);
        weighted += (solid->position + solid->shapeOffset) * volume;
        totalVolume += volume;
    }
    // The mean of the centres weighted by volume: volumes 1 and 3 at x = 0 and x = 4 give 12 / 4 =
    // 3.
    Vector3 automatic = totalVolume > 0 ? weighted / totalVolume : Vector3();
    Vector3 com = rigidbody.HasCenterOfMass()
                      ? Vector3::Scale(rigidbody.transform->LossyScale(), rigidbody.ExplicitCenterOfMass())
                      : automatic;
    Vector3 oldCom = b.centerOfMass;
    b.centerOfMass = com;

    btCompoundShape& compound = *b.compound;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const ColliderProxy* solid = detail::ColliderOf(compound.getChildShape(i));
        if (!solid) continue;
        // Children are stored relative to the centre of mass, so all of them shift when it does.
        // The false puts off the box update to the single call after the loop.
        compound.updateChildTransform(
            i, ToBullet(solid->position + solid->shapeOffset - com, solid->rotation), false);
    }
    compound.recalculateLocalAabb();

    float mass = rigidbody.Mass();
    // A solid ball has 2/5 of mass times radius squared: 0.4 * 0.25 = 0.1.
    btVector3 inertia(0.1f * mass, 0.1f * mass,
                      0.1f * mass);  // a body without solids: a ball of half a metre
    if (totalVolume > 0) {
        btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (ColliderProxy* solid : b.solids) {
            if (!solid->built.shape) continue;
            // Mass is shared out by volume: 8 kg over volumes 1 and 3 gives 2 kg and 6 kg.
            float share = mass * std::max(solid->built.volume, 1e-9f) / totalVolume;
            btMatrix3x3 part = SolidInertia(*solid, share, com);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) tensor[i][j] += part[i][j];
        }
        // Bullet keeps a diagonal tensor in the body's axes; the products of inertia are dropped.
        float floor = 1e-6f * mass;
        // Bullet reads a zero inertia as one that cannot turn about that axis, hence the floor.
        inertia.setValue(std::max(tensor[0][0], floor), std::max(tensor[1][1], floor),
                         std::max(tensor[2][2], floor));
    }

    // The transform's origin stays where it is while the centre moves under it.
    btTransform pose = body.getWorldTransform();
    Quaternion rotation = FromBullet(pose.getRotation());
    // Undoes the old centre, then the new one is added: an unturned body with origin (5, 0, 0) and
    // a new centre (0, 1, 0) ends with its Bullet pose at (5, 1, 0).
    Vector3 origin = FromBullet(pose.getOrigin()) - rotation * oldCom;
    pose.setOrigin(ToBullet(origin + rotation * com));
    body.setWorldTransform(pose);
    // Bullet takes a kinematic body's velocity from the gap between these two poses, so a shifted
    // centre must not open one.
    body.setInterpolationWorldTransform(pose);

    if (rigidbody.IsKinematic()) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // setMassProps marks a body of zero mass as static, which would undo the kinematic setup.
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        body.setMassProps(mass, inertia);
    }
    body.setLinearFactor(LinearFactor(rigidbody.Constraints()));
    body.setAngularFactor(AngularFactor(rigidbody.Constraints()));
    body.updateInertiaTensor();
    ++b.massRevision;
    UpdateSprungMasses(b);
    if (body.isInWorld()) Dynamics().updateSingleAabb(&body);
    PlaceAttachedTriggers(b);
}

void PhysicsWorld::UpdateSprungMasses(BodyProxy& b) {
    WheelCollider::DistributeSprungMass(b);
}

void PhysicsWorld::SortBodies() {
    for (auto& b : bodies_) b->depth = DepthOf(b->rigidbody->transform);
    // Parents first, so a child body's own pose is written after its parent moved it.
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const std::unique_ptr<BodyProxy>& a, const std::unique_ptr<BodyProxy>& b) {
                         return a->depth < b->depth;
                     });
    depthsDirty_ = false;
}

void PhysicsWorld::SyncBody(BodyProxy& b) {
    Rigidbody& rigidbody = *b.rigidbody;
    Transform* t = rigidbody.transform;
    bool kinematic = rigidbody.IsKinematic();
    // A requested move wins over the transform, and a half not asked for comes from the transform.
    // A kinematic body is driven here however far it goes; the jump limit applies only to direct
    // transform changes.
    if (b.movePositionPending || b.moveRotationPending) {
        Vector3 position = b.movePositionPending ? b.movePosition : t->Position();
        Quaternion rotation = b.moveRotationPending ? b.moveRotation : t->Rotation();
        b.movePositionPending = b.moveRotationPending = false;
        t->SetPositionAndRotation(position, rotation);
        PlaceBody(b, t->Position(), t->Rotation(), !kinematic);
        return;
    }
    Vector3 position = t->Position();
    Quaternion rotation = t->Rotation();
    if (SameBits(position, b.syncedPosition) && SameBits(rotation, b.syncedRotation)) return;
    // Only distance counts, not turning. A jump of 3 m in a 0.02 s step would otherwise become 150
    // m/s.
    bool jump = Vector3::Distance(position, b.syncedPosition) > kKinematicJumpMeters;
    PlaceBody(b, position, rotation, !kinematic || jump);
}

void PhysicsWorld::PlaceBody(BodyProxy& b, Vector3 position, Quaternion rotation, bool teleport) {
    btRigidBody& body = *b.body;
    btTransform pose = ToBullet(position + rotation * b.centerOfMass, rotation);
    body.setWorldTransform(pose);
    // A kinematic body that is driven gets its velocity from the way it went in this step.
    if (teleport) body.setInterpolationWorldTransform(pose);
    // A sleeping dynamic body may have lost its support or touch something new. It wakes before
    // the triggers are placed, since they copy its state.
    body.activate();
    b.syncedPosition = position;
    b.syncedRotation = rotation;
    if (body.isInWorld()) Dynamics().updateSingleAabb(&body);
    PlaceAttachedTriggers(b);
}

void PhysicsWorld::PlaceAttachedTriggers(BodyProxy& b) {
    const btTransform& pose = b.body->getWorldTransform();
    int state = b.body->isActive() ? ACTIVE_TAG : ISLAND_SLEEPING;
    for (ColliderProxy* trigger : b.triggers) {
        if (!trigger->object) continue;
        btTransform placed =
            pose * ToBullet(trigger->position + trigger->shapeOffset - b.centerOfMass, trigger->rotation);
        trigger->object->setWorldTransform(placed);
        trigger->object->setInterpolationWorldTransform(placed);
        trigger->object->forceActivationState(state);
        if (trigger->objectInWorld) Dynamics().updateSingleAabb(trigger->object.get());
    }
}

void PhysicsWorld::PrepareBodies(float dt) {
    for (auto& owned : bodies_) {
        BodyProxy& b = *owned;
        btRigidBody& body = *b.body;
        Rigidbody& rigidbody = *b.rigidbody;
        // Both are noted before the skip below and before drag, so they hold for sleeping and
        // kinematic bodies too.
        b.velocityBeforeStep = FromBullet(body.getLinearVelocity());
        b.awakeBeforeStep = body.isActive();
        if (rigidbody.IsKinematic() || !body.isActive()) continue;
        // Dividing slows a body without ever reversing it, however large the drag: with dt 0.02
        // and drag 5, 11 m/s becomes 10.
        if (rigidbody.Drag() > 0)
            body.setLinearVelocity(body.getLinearVelocity() / (1 + dt * rigidbody.Drag()));
        btVector3 spin = body.getAngularVelocity();
        if (rigidbody.AngularDrag() > 0) spin /= 1 + dt * rigidbody.AngularDrag();
        float limit = rigidbody.MaxAngularVelocity();
        // A negative limit means no cap. Zero spin never passes the strict comparison, so there is
        // no division by zero.
        if (limit >= 0 && spin.length2() > limit * limit) spin *= limit / spin.length();
        body.setAngularVelocity(spin);
    }
}

void PhysicsWorld::WriteBack() {
    for (auto& owned : bodies_) {
        BodyProxy& b = *owned;
        Rigidbody& rigidbody = *b.rigidbody;
        // A body that fell asleep in this step still moved in it.
        if (rigidbody.IsKinematic() || !(b.awakeBeforeStep || b.body->isActive())) continue;
        const btTransform& pose = b.body->getWorldTransform();
        Quaternion rotation = FromBullet(pose.getRotation());
        // The reverse of the conversion in PlaceBody.
        Vector3 position = FromBullet(pose.getOrigin()) - rotation * b.centerOfMass;
        Transform* t = rigidbody.transform;
        t->SetPositionAndRotation(position, rotation);
        // Read back instead of reusing the computed pose: going through a parent can round it, and
        // SyncBody's exact comparison would then see a move and wake the body.
        b.syncedPosition = t->Position();
        b.syncedRotation = t->Rotation();
        PlaceAttachedTriggers(b);
    }
}

}  // namespace engine
