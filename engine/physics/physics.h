#pragma once
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/ray.h"

namespace engine {

class Collider;

// Queries and world-wide settings of the current world's physics. Queries see the world as the
// last physics step (or SyncTransforms) left it. Rays reach at most kMaxRayDistance; a zero
// direction hits nothing. Wheel colliders are never hit.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr int kAllLayers = -1;
    static constexpr float kMaxRayDistance = 10000;

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    // Whether queries see triggers when they leave it to this (QueryTriggerInteraction::UseGlobal).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Layers by number (0 to 31); pairs that ignore each other neither collide nor trigger.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Pushes transform and collider changes made since the last step to physics now.
    static void SyncTransforms();

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the shape.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(
        Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::Identity(),
        int layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
