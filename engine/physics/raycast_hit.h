#pragma once
#include "engine/math/vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders: as Physics::QueriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// Where a ray met a collider. Pointers are valid until the collider is destroyed.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // unit, facing the ray's origin
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, none for static scenery
    Transform* transform = nullptr;  // the body's transform when it has one, else the collider's
    // On a (non-convex) MeshCollider: the triangle hit, the point's barycentric coordinate in it
    // and the texture coordinate interpolated from the mesh's uv; -1 and zero elsewhere.
    int triangleIndex = -1;
    Vector3 barycentricCoordinate;
    Vector2 textureCoord;
};

}  // namespace engine
