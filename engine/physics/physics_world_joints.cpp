/*
 * Holds joints in the physics world as Bullet six-axis spring constraints. AddJoint only records a
 * JointProxy; SyncJoint later builds the constraint, leaves it alone while what it was built from
 * is unchanged, and otherwise drops and rebuilds it. The proxy also keeps a reference orientation
 * that outlives the constraint, so a rebuild keeps the joint's rest pose. A constraint refers to
 * both its bodies, so it has to be dropped before either of them is freed.
 */
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

using detail::BodyProxy;
using detail::FromBullet;
using detail::JointProxy;
using detail::ToBullet;

// Columns: the axis, the second axis, their cross product.
btMatrix3x3 JointBasis(Vector3 axis, Vector3 secondary) {
    Vector3 x = axis.Normalized();
    if (x.SqrMagnitude() == 0) x = Vector3::Right();
    Vector3 y = (secondary - x * Vector3::Dot(secondary, x)).Normalized();
    // A secondary axis parallel to the first leaves nothing after the projection. Up then stands
    // in, or Forward when the axis is itself nearly vertical, since crossing with a near-parallel
    // vector would give a near-zero result.
    if (y.SqrMagnitude() == 0)
        y = Vector3::Cross(std::abs(x.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), x).Normalized();
    Vector3 z = Vector3::Cross(x, y);
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

}  // namespace

void PhysicsWorld::AddJoint(Joint& joint) {
    if (joint.proxy) return;
    auto owned = std::make_unique<JointProxy>();
    owned->joint = &joint;
    joint.proxy = owned.get();
    // Built at the next sync, with the settings made after it was added.
    joints_.push_back(std::move(owned));
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    JointProxy* p = joint.proxy;
    if (!p) return;
    DropConstraint(*p);
    joint.proxy = nullptr;
    std::erase_if(joints_, [p](const std::unique_ptr<JointProxy>& j) { return j.get() == p; });
}

void PhysicsWorld::DropConstraint(JointProxy& p) {
    if (p.constraint) {
        // The world holds a plain pointer, so the constraint leaves it before being freed. Both
        // bodies are woken, as a sleeping one would not react to losing its support.
        Dynamics().removeConstraint(p.constraint.get());
        p.constraint->getRigidBodyA().activate();
        p.constraint->getRigidBodyB().activate();
        p.constraint.reset();
    }
    p.own = nullptr;
    p.connected = nullptr;
}

void PhysicsWorld::DropConstraintsOf(const BodyProxy& body) {
    // The entries stay in joints_ without a constraint, so a later SyncJoint can build them again.
    for (auto& joint : joints_)
        if (joint->own == &body || joint->connected == &body) DropConstraint(*joint);
}

void PhysicsWorld::SyncJoint(JointProxy& p) {
    Joint& joint = *p.joint;
    Rigidbody* ownBody = joint.gameObject->GetComponent<Rigidbody>();
    BodyProxy* own = ownBody ? ownBody->proxy : nullptr;
    Rigidbody* otherBody = joint.connectedBody.Get();
    BodyProxy* other = otherBody ? otherBody->proxy : nullptr;
    // A connected body that is switched off leaves the joint loose until it is back.
    bool ready = own && (!otherBody || other) && other != own;
    SettingsKey key;
    joint.MakeKey(key);
    if (p.constraint) {
        bool same = ready && own == p.own && other == p.connected && own->massRevision == p.ownRevision &&
                    (!other || other->massRevision == p.connectedRevision) && key == p.key;
        if (same) return;
        DropConstraint(p);
    }
    if (!ready) {
        if (!own && !joint.reportedMissingBody) {
            joint.reportedMissingBody = true;
            Log::Warning("A joint needs a Rigidbody on its object; it holds nothing", &joint);
        }
        return;
    }

    btRigidBody& a = *own->body;
    btRigidBody& b = other ? *other->body : btTypedConstraint::getFixedBody();
    // Bullet places a body's origin at its centre of mass. With scale 2, anchor x 1 and centre x
    // 0.5, the anchor becomes 2 - 0.5 = 1.5.
    Vector3 anchor = Vector3::Scale(ownBody->transform->LossyScale(), joint.anchor) - own->centerOfMass;
    btTransform frameA(JointBasis(joint.axis, joint.SecondaryAxis()), ToBullet(anchor));
    btTransform jointInWorld = a.getWorldTransform() * frameA;
    SettingsKey frame;
    joint.MakeFrameKey(frame);
    std::uint64_t otherId = otherBody ? otherBody->GetInstanceID() : 0;
    // Only a new partner or a changed frame takes a new reference. A hinge open by 30 degrees when
    // its body's mass changes is rebuilt still 30 degrees open, not at rest there.
    if (!p.hasReference || p.referenceBody != otherId || !(frame == p.referenceFrame)) {
        // The joint first joins these two: the connected side holds the joint's frame as it is now.
        btMatrix3x3 otherBasis = other ? b.getWorldTransform().getBasis() : btMatrix3x3::getIdentity();
        p.referenceBasis = otherBasis.transpose() * jointInWorld.getBasis();
        p.referenceBody = otherId;
        p.referenceFrame = frame;
        p.hasReference = true;
        if (joint.autoConfigureConnectedAnchor) {
            Vector3 point = FromBullet(jointInWorld.getOrigin());
            joint.connectedAnchor = otherBody ? otherBody->transform->InverseTransformPoint(point) : point;
        }
    }
    Vector3 connectedAnchor =
        other
            ? Vector3::Scale(otherBody->transform->LossyScale(), joint.connectedAnchor) - other->centerOfMass
            : joint.connectedAnchor;
    btTransform frameB(p.referenceBasis, ToBullet(connectedAnchor));
    p.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
    joint.Configure(*p.constraint);
    // Bullet's flag disables collisions between the linked bodies, hence the negation.
    Dynamics().addConstraint(p.constraint.get(), !joint.enableCollision);
    a.activate();
    b.activate();
    p.own = own;
    p.connected = other;
    p.ownRevision = own->massRevision;
    p.connectedRevision = other ? other->massRevision : -1;
    // Made afresh because connectedAnchor may have been written above. It is emptied first, as
    // SettingsKey::Add appends.
    p.key = {};
    joint.MakeKey(p.key);
}

}  // namespace engine
