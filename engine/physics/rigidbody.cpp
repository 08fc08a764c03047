/*
 * Carries a rigid body's settings, velocities and forces to the Bullet body behind proxy. Without
 * a proxy, velocities wait in fields until OnEnable hands them over, moves go straight to the
 * transform, and forces are dropped. Setters store their value first and then, where the Bullet
 * body depends on it, ask PhysicsWorld to update that body. Bullet's origin is the centre of mass
 * rather than the transform's position, so poses, anchor points and point velocities are converted
 * between the two.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/physics_world.h"

namespace engine {

using detail::FromBullet;
using detail::ToBullet;

ENGINE_REGISTER(Rigidbody)
void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("constraints", &Rigidbody::constraints_)
        .Field("centerOfMass", &Rigidbody::centerOfMass_)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_)
        .Method("Sleep", &Rigidbody::Sleep)
        .Method("WakeUp", &Rigidbody::WakeUp);
}

namespace {

// Colliders added since the last sync are built, so that the body's mass reflects them.
void FlushColliders() {
    if (auto* world = PhysicsWorld::Find()) world->FlushAddedColliders();
}

// Velocity with the frozen axes taken out.
btVector3 Frozen(const btVector3& v, const btVector3& factor) {
    // Multiplies per axis: a factor of (1, 0, 1) turns (3, 4, 5) into (3, 0, 5).
    return v * factor;
}

}  // namespace

Rigidbody::~Rigidbody() {
    // A body that still has a proxy is taken out, so the world keeps no reference to a destroyed
    // component. Without a world there is nothing to remove it from.
    if (proxy)
        if (auto* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    // AddBody comes first: without a proxy the two setters would only store the values again, and
    // they are cleared below. Clearing them keeps a later enable from applying an old velocity.
    PhysicsWorld::Current().AddBody(*this);
    if (velocity_.SqrMagnitude() > 0) SetVelocity(velocity_);
    if (angularVelocity_.SqrMagnitude() > 0) SetAngularVelocity(angularVelocity_);
    velocity_ = angularVelocity_ = Vector3();
}

void Rigidbody::OnDisable() {
    if (auto* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody::OnTransformParentChanged() {
    if (auto* world = PhysicsWorld::Find()) world->MarkHierarchyChanged();
}

// A mass of -5 becomes 1e-7, while NaN or infinity becomes 1.
void Rigidbody::SetMass(float mass) {
    // A body without mass would stop responding; it keeps a tiny one instead.
    mass_ = std::isfinite(mass) ? std::max(mass, 1e-7f) : 1.0f;
    if (proxy) PhysicsWorld::Current().UpdateMass(*proxy);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    if (proxy) PhysicsWorld::Current().ApplyBodyType(*proxy);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    // Stored before the call, which is handed only the proxy and not the new value.
    isKinematic_ = kinematic;
    if (proxy) PhysicsWorld::Current().ApplyBodyType(*proxy);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (!proxy) return;
    PhysicsWorld::Current().UpdateMass(*proxy);
    btRigidBody& body = *proxy->body;
    // Bullet's factors scale forces and impulses but leave existing velocity alone, so motion
    // along a newly frozen axis is removed here. The factors are read after UpdateMass to use
    // those now in force.
    body.setLinearVelocity(Frozen(body.getLinearVelocity(), body.getLinearFactor()));
    body.setAngularVelocity(Frozen(body.getAngularVelocity(), body.getAngularFactor()));
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
}

bool Rigidbody::HasCenterOfMass() const {
    // An infinite x marks the centre as unset; y and z are not looked at.
    return std::isfinite(centerOfMass_.x);
}

Vector3 Rigidbody::CenterOfMass() const {
    if (HasCenterOfMass()) return centerOfMass_;
    FlushColliders();
    if (!proxy) return {};
    // The proxy's centre includes the transform's scale, so it is divided out: x 1 at scale 2
    // gives 0.5. An axis with zero scale keeps its value instead of dividing by zero.
    Vector3 scale = transform->LossyScale();
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    return {divide(proxy->centerOfMass.x, scale.x), divide(proxy->centerOfMass.y, scale.y),
            divide(proxy->centerOfMass.z, scale.z)};
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    centerOfMass_ = local;
    if (proxy) PhysicsWorld::Current().UpdateMass(*proxy);
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass_ = {Mathf::Infinity, 0, 0};
    if (proxy) PhysicsWorld::Current().UpdateMass(*proxy);
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    FlushColliders();
    if (proxy) return FromBullet(proxy->body->getWorldTransform().getOrigin());
    // With no proxy and no explicit centre, CenterOfMass gives zero, so this is the transform's
    // own position.
    return transform->TransformPoint(CenterOfMass());
}

Vector3 Rigidbody::InertiaTensor() const {
    FlushColliders();
    if (!proxy) return {};
    btVector3 inverse = proxy->body->getInvInertiaDiagLocal();
    // Bullet stores inverse inertia: 0.25 gives 4. An inverse of 0, an axis that cannot be turned,
    // is reported as 0 rather than infinity.
    auto invert = [](float v) { return v > 0 ? 1 / v : 0.0f; };
    return {invert(inverse.x()), invert(inverse.y()), invert(inverse.z())};
}

Vector3 Rigidbody::Velocity() const {
    return proxy ? FromBullet(proxy->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!proxy) {
        velocity_ = velocity;
        return;
    }
    btRigidBody& body = *proxy->body;
    body.setLinearVelocity(Frozen(ToBullet(velocity), body.getLinearFactor()));
    // Setting zero does not wake a sleeping body.
    if (velocity.SqrMagnitude() > 0) body.activate();
}

Vector3 Rigidbody::AngularVelocity() const {
    return proxy ? FromBullet(proxy->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!proxy) {
        angularVelocity_ = velocity;
        return;
    }
    btRigidBody& body = *proxy->body;
    body.setAngularVelocity(Frozen(ToBullet(velocity), body.getAngularFactor()));
    if (velocity.SqrMagnitude() > 0) body.activate();
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!proxy) return velocity_;
    const btRigidBody& body = *proxy->body;
    // Adds the spin's share, angular velocity cross the arm from the centre of mass. A spin of (0,
    // 0, 2) at arm (1, 0, 0) adds (0, 2, 0).
    return FromBullet(
        body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getWorldTransform().getOrigin()));
}

Vector3 Rigidbody::GetRelativePointVelocity(Vector3 localPoint) const {
    return GetPointVelocity(transform->TransformPoint(localPoint));
}

Vector3 Rigidbody::Position() const {
    if (!proxy) return transform->Position();
    const btTransform& pose = proxy->body->getWorldTransform();
    // Steps back from the centre of mass by the rotated offset: an unrotated body with its origin
    // at x 5 and centre x 1 is at x 4.
    return FromBullet(pose.getOrigin()) - FromBullet(pose.getRotation()) * proxy->centerOfMass;
}

Quaternion Rigidbody::Rotation() const {
    return proxy ? FromBullet(proxy->body->getWorldTransform().getRotation()) : transform->Rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!proxy) {
        transform->SetPosition(position);
        return;
    }
    // Only recorded, so Position does not change yet, and a second call before the step replaces
    // the target. Rotation has its own flag, so either can be moved alone.
    proxy->movePosition = position;
    proxy->movePositionPending = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!proxy) {
        transform->SetRotation(rotation);
        return;
    }
    proxy->moveRotation = rotation.Normalized();
    proxy->moveRotationPending = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // A zero force returns before the activate below, so it does not keep a resting body awake.
    if (!proxy || isKinematic_ || force.SqrMagnitude() == 0) return;
    btRigidBody& body = *proxy->body;
    btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass, so multiplying first cancels it: acceleration 3 on mass 2 is
            // a force of 6. Forces add up until Bullet steps, while the impulse modes change the
            // velocity at once.
            body.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(f * mass_);
            break;
    }
    body.activate();
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(transform->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!proxy || isKinematic_ || torque.SqrMagnitude() == 0) return;
    btRigidBody& body = *proxy->body;
    btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        // These ignore the inertia: they change the spin directly.
        case ForceMode::Acceleration:
            // setAngularVelocity does not apply the angular factor as the torque calls do, so it
            // is applied here. With a step of 0.02 s, 10 rad/s² adds 0.2 rad/s.
            body.setAngularVelocity(body.getAngularVelocity() +
                                    t * body.getAngularFactor() * Time::fixedDeltaTime);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
    }
    body.activate();
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(transform->TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!proxy || isKinematic_ || force.SqrMagnitude() == 0) return;
    btRigidBody& body = *proxy->body;
    btVector3 f = ToBullet(force);
    // Bullet wants the point relative to the centre of mass, in world axes. A force (0, 10, 0) at
    // arm (1, 0, 0) also gives a torque of (0, 0, 10). Scaling by mass in the modes below does not
    // cancel the inertia, so the spin still depends on it, unlike in AddTorque.
    btVector3 arm = ToBullet(position) - body.getWorldTransform().getOrigin();
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            body.applyForce(f * mass_, arm);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(f * mass_, arm);
            break;
    }
    body.activate();
}

void Rigidbody::Sleep() {
    if (!proxy || isKinematic_) return;
    btRigidBody& body = *proxy->body;
    // Velocities are cleared so that the body does not resume its old motion when woken. The state
    // is forced because Bullet's plain setter ignores bodies whose deactivation is disabled.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Passing true wakes static and kinematic bodies too, which Bullet otherwise skips.
    if (proxy) proxy->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // A kinematic body, or one without a proxy, never counts as sleeping.
    return proxy && !isKinematic_ && !proxy->body->isActive();
}

}  // namespace engine
