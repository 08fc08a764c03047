#pragma once
// Bullet-side state of the physics components, owned by the PhysicsWorld. For the physics sources
// only: the component headers never include Bullet.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/mesh_ray_grid.h"
#include "engine/physics/settings_key.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;

namespace detail {

struct BodyProxy;

// Keeps whatever a shape points into (triangle arrays) alive as long as the shape.
struct TriangleStorage;
struct ShapeStorage {
    virtual ~ShapeStorage() = default;
    // Asked for on every ray that meets a mesh, so no cast.
    virtual const TriangleStorage* Triangles() const { return nullptr; }
};

// Triangles of a mesh shape as Bullet holds them (scaled), with the mesh's uv for hit lookups.
struct TriangleStorage : ShapeStorage {
    std::vector<btScalar> vertices;  // x, y, z per vertex, scaled
    std::vector<int> indices;
    std::vector<Vector2> uv;  // per vertex, or empty
    std::unique_ptr<btTriangleIndexVertexArray> array;
    mutable std::unique_ptr<MeshRayGrid> rayGrid;  // made by the first ray that meets the shape
    const TriangleStorage* Triangles() const override { return this; }
};

// A collider's shape, sized for the collider's world scale, and its volume for the mass split.
struct ShapeBuild {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<ShapeStorage> storage;
    float volume = 0;
};

// Where a collider lives in Bullet: a child of its body's compound shape (solid), an object of its
// own that follows the body or stands still (trigger; solid without body), a suspension ray of its
// body (wheel), or a kinematic object moved by its own sweeps (character controller).
enum class ProxyRole { Solid, Trigger, Wheel, Character };

// User index of a Bullet collision object: what its user pointer is.
constexpr int kBodyObject = 1;
constexpr int kColliderObject = 2;

struct ColliderProxy {
    Collider* collider = nullptr;
    size_t slot = 0;  // its place in the world's list of colliders
    ProxyRole role = ProxyRole::Solid;
    BodyProxy* body = nullptr;  // the attached body; none for static scenery
    ShapeBuild built;
    std::unique_ptr<btCollisionObject> object;  // own object (everything but solids of a body)
    bool objectInWorld = false;
    int layer = 0;
    std::uint32_t collideMask = ~0u;  // the layers its layer touches
    bool trigger = false;
    SettingsKey shapeKey;  // what the shape was built from
    Vector3 scale{1, 1, 1};
    // Placement of the collider's origin: in the body's frame (from the body transform's origin)
    // when attached, in the world otherwise; `shapeOffset` is the shape centre in that placement.
    Vector3 position;
    Quaternion rotation;
    Vector3 shapeOffset;
    Vector3 center;        // the collider's shape centre it was placed with
    Matrix4x4 placedFrom;  // static ones: the transform matrix they were placed from
    // Attached ones: the transforms' placement clock when they were placed (0: place again) and
    // the body's world scale they were placed with.
    std::uint64_t placedAt = 0;
    Vector3 placedBodyScale;
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> solids;
    std::vector<ColliderProxy*> triggers;
    std::vector<ColliderProxy*> wheels;
    Vector3 centerOfMass;  // in the body frame, from the transform's origin
    // The transform pose that Bullet last took or gave; a different pose means someone moved it.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    Vector3 velocityBeforeStep;
    bool awakeBeforeStep = false;
    bool movePositionPending = false;
    bool moveRotationPending = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    int depth = 0;
    int massRevision = 0;           // counts mass and centre changes; joints rebuild on a change
    std::uint32_t layerBits = 0;    // layers of its solids
    std::uint32_t collideMask = 0;  // layers any of its solids touches
};

struct JointProxy {
    Joint* joint = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    BodyProxy* own = nullptr;
    BodyProxy* connected = nullptr;  // none: joined to the world
    int ownRevision = -1;
    int connectedRevision = -1;
    SettingsKey key;
    // The joint's frame as the connected side holds it, fixed when the joint first joins these
    // two (so that changing a limit keeps the zero angle).
    std::uint64_t referenceBody = 0;  // instance id of the connected body it was taken with; 0 the world
    SettingsKey referenceFrame;       // the anchor and axes it was taken with
    bool hasReference = false;
    btMatrix3x3 referenceBasis;
};

inline BodyProxy* BodyOf(const btCollisionObject* object) {
    return object && object->getUserIndex() == kBodyObject ? static_cast<BodyProxy*>(object->getUserPointer())
                                                           : nullptr;
}
inline ColliderProxy* ColliderOf(const btCollisionObject* object) {
    return object && object->getUserIndex() == kColliderObject
               ? static_cast<ColliderProxy*>(object->getUserPointer())
               : nullptr;
}
inline ColliderProxy* ColliderOf(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderProxy*>(shape->getUserPointer()) : nullptr;
}

}  // namespace detail
}  // namespace engine
