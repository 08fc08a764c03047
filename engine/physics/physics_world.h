#pragma once
// The physics of one World. Sources, by topic:
//   physics_world.cpp            the Bullet world, the fixed step, gravity and layers
//   physics_world_bodies.cpp     bodies: adding, removing, type, mass, sync and write-back
//   physics_world_colliders.cpp  colliders: attaching to bodies, shapes, placement
//   physics_world_joints.cpp     joints: building and rebuilding constraints
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/layer_matrix.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class Transform;

namespace detail {
struct BodyProxy;
struct BulletWorld;
struct ColliderProxy;
struct JointProxy;
class ContactTracker;
}  // namespace detail

// Made on first use (World::Current().Extension<PhysicsWorld>()) and dropped with the world. Each
// fixed step it pushes transform, shape, layer and joint changes to Bullet, runs the wheels,
// steps Bullet once with the fixed delta, writes the poses of moving bodies back to their
// transforms and delivers the contacts (see engine/physics/README.md).
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current world's physics, made on first use.
    static PhysicsWorld& Current();
    // None when there is no world or its physics was never used.
    static PhysicsWorld* Find();

    void FixedStep() override;
    // Pushes what changed since the last step (poses, shapes, layers, joints) to Bullet now.
    void SyncTransforms();

    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const { return !layers_.Collides(layerA, layerB); }
    const detail::LayerMatrix& Layers() const { return layers_; }

    // Component hooks.
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void ApplyBodyType(detail::BodyProxy& body);  // kinematic flag, gravity, constraints
    void UpdateMass(detail::BodyProxy& body);
    void MarkHierarchyChanged() { depthsDirty_ = true; }
    // A collider joins Bullet at the next sync or query, so that the fields set right after it
    // was added are the ones it is built with.
    void AddCollider(Collider& collider);
    // Builds the colliders added since the last sync; every query starts with it.
    void FlushAddedColliders();
    // `reportExits`: contacts it was in report Exit to the other side (see the README).
    void RemoveCollider(Collider& collider, bool reportExits);
    void RefreshAttachment(Collider& collider);
    // Places a collider's Bullet object where its transform is now (a character controller after
    // its own move).
    void RefreshPlacement(Collider& collider);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void UpdateSprungMasses(detail::BodyProxy& body);

    // For the physics sources.
    btDiscreteDynamicsWorld& Dynamics();
    const std::vector<std::unique_ptr<detail::BodyProxy>>& Bodies() const { return bodies_; }
    bool ObjectsMayInteract(const btCollisionObject& a, const btCollisionObject& b) const;
    bool CollidersInteract(const detail::ColliderProxy& a, const detail::ColliderProxy& b) const;
    // Processor time this thread spent inside Bullet's own step since the world began, for
    // profiling the engine's share of a step.
    double BulletStepMilliseconds() const { return bulletStepMilliseconds_; }

private:
    // Bodies.
    detail::BodyProxy* NearestBody(const Collider& collider, const detail::BodyProxy* excluded) const;
    void SortBodies();
    void SyncBody(detail::BodyProxy& body);
    void PlaceBody(detail::BodyProxy& body, Vector3 position, Quaternion rotation, bool teleport);
    void PlaceAttachedTriggers(detail::BodyProxy& body);
    void PrepareBodies(float dt);
    void WriteBack();
    // Colliders.
    void Attach(detail::ColliderProxy& collider, detail::BodyProxy* body);
    void Detach(detail::ColliderProxy& collider);
    void BuildShape(detail::ColliderProxy& collider);
    void SyncCollider(detail::ColliderProxy& collider);
    bool ComputePlacement(detail::ColliderProxy& collider);
    void ApplyPlacement(detail::ColliderProxy& collider);
    void RefreshLayerAggregates(detail::BodyProxy& body);
    void CloseColliderGaps();
    // After a change to what the pair filter decides on (layers, a body's solids): drops the
    // object's cached contact algorithms and lets the filter judge every box it overlaps anew.
    void CleanPairs(btCollisionObject& object);
    // Joints.
    void SyncJoint(detail::JointProxy& joint);
    void DropConstraint(detail::JointProxy& joint);
    void DropConstraintsOf(const detail::BodyProxy& body);

    std::unique_ptr<detail::BulletWorld> bullet_;
    std::unique_ptr<detail::ContactTracker> contacts_;
    std::vector<std::unique_ptr<detail::BodyProxy>> bodies_;
    // In the order they were built; a removed one leaves an empty entry until they are half the list.
    std::vector<std::unique_ptr<detail::ColliderProxy>> colliders_;
    size_t removedColliders_ = 0;
    std::vector<Collider*> addedColliders_;
    std::vector<std::unique_ptr<detail::JointProxy>> joints_;
    detail::LayerMatrix layers_;
    Vector3 gravity_{0, -9.81f, 0};
    double bulletStepMilliseconds_ = 0;
    bool depthsDirty_ = true;
};

}  // namespace engine
