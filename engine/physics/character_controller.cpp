/*
 * Moves an upright capsule through the physics world by sweeping it and sliding along what it
 * meets. `Move` takes a displacement, stores the new position in the transform and records the
 * contact flags, the velocity and whether the character stands on ground. `SimpleMove` takes a
 * speed instead, adds its own falling speed and calls `Move`, then reads `grounded_` to decide
 * whether the fall is over.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/physics_world.h"

namespace engine {

ENGINE_REGISTER(CharacterController)
void CharacterController::Reflect(TypeBuilder<CharacterController>& t) {
    t.Field("center", &CharacterController::center)
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance);
}

namespace {

// A move stops this far short of what it meets, so the next one does not start inside it.
constexpr float kContactGap = 0.001f;
// Sweeps per move; motion still left after the last one is dropped.
constexpr int kSlides = 4;

}  // namespace

detail::ProxyRole CharacterController::Role() const {
    return detail::ProxyRole::Character;
}

detail::ShapeBuild CharacterController::BuildShape(Vector3 scale, bool) const {
    return detail::BuildCapsule(radius, height, 1, scale);
}

void CharacterController::MakeShapeKey(SettingsKey& key) const {
    key.Add(radius);
    key.Add(height);
}

int CharacterController::Move(Vector3 motion) {
    Vector3 start = transform->Position();
    // Falls back to the fixed step when no frame time has passed, as the velocity is a division by
    // `dt`.
    float dt = Time::deltaTime > 0 ? Time::deltaTime : Time::fixedDeltaTime;
    if (auto* world = PhysicsWorld::Find()) world->FlushAddedColliders();
    // Too short a move leaves the position alone and repeats the flags of the last one.
    if (motion.Magnitude() < minMoveDistance) {
        velocity_ = Vector3();
        return flags_;
    }
    if (!proxy || !proxy->built.shape) {
        transform->SetPosition(start + motion);
        velocity_ = motion / dt;
        return flags_ = 0;
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    world.RefreshPlacement(*this);
    const auto& shape = static_cast<const btConvexShape&>(*proxy->built.shape);
    detail::QueryFilter filter;
    filter.hitTriggers = false;
    // Without this the sweep would meet the character's own capsule at its start.
    filter.ignoreCollider = proxy;
    filter.touchesLayers = world.Layers().Row(proxy->layer);
    // Compared with the height of a surface's unit normal: a limit of 45 degrees gives about
    // 0.707, and flat ground has 1.
    float walkable = std::cos(slopeLimit * Mathf::Deg2Rad);

    // The sweep follows the shape's centre, not the object's origin, so the offset is added here
    // and taken off again at the end.
    Vector3 offset = proxy->shapeOffset;
    Vector3 position = start + offset;
    Vector3 remaining = motion;
    int flags = 0;
    for (int i = 0; i < kSlides && remaining.SqrMagnitude() > 1e-10f; ++i) {
        btTransform from(btQuaternion::getIdentity(), detail::ToBullet(position));
        btTransform to(btQuaternion::getIdentity(), detail::ToBullet(position + remaining));
        detail::SweepHit hit;
        if (!detail::SweepClosest(world, shape, from, to, filter, hit)) {
            position += remaining;
            break;
        }
        float length = remaining.Magnitude();
        Vector3 direction = remaining / length;
        // A hit halfway along a move of 2 travels 0.999. The lower bound of 0 prevents a step
        // backwards when the surface is nearer than the gap.
        float travel = std::max(0.0f, hit.fraction * length - kContactGap);
        position += direction * travel;
        Vector3 normal = detail::FromBullet(hit.normal);
        if (normal.y >= walkable)
            flags |= static_cast<int>(CollisionFlags::Below);
        else if (normal.y < -0.7f)
            flags |= static_cast<int>(CollisionFlags::Above);
        else
            flags |= static_cast<int>(CollisionFlags::Sides);
        // The rest of the move slides along the surface.
        Vector3 left = direction * (length - travel);
        // Removes the part that points into the surface: (1, -1, 0) left over on flat ground
        // becomes (1, 0, 0).
        remaining = left - normal * Vector3::Dot(left, normal);
    }
    Vector3 end = position - offset;
    transform->SetPosition(end);
    world.RefreshPlacement(*this);
    // Measured from the distance really covered, so a blocked move reports less than was asked
    // for.
    velocity_ = (end - start) / dt;
    flags_ = flags;
    grounded_ = (flags & static_cast<int>(CollisionFlags::Below)) != 0;
    return flags;
}

// `speed.y` is ignored; vertical motion comes from gravity, summed over calls until the character
// lands.
bool CharacterController::SimpleMove(Vector3 speed) {
    float dt = Time::deltaTime > 0 ? Time::deltaTime : Time::fixedDeltaTime;
    Vector3 gravity = PhysicsWorld::Current().Gravity();
    fallVelocity_ += gravity * dt;
    Move((Vector3(speed.x, 0, speed.z) + fallVelocity_) * dt);
    // Landing clears the fall, so time spent standing does not build up speed for the next drop.
    if (grounded_) fallVelocity_ = Vector3();
    return grounded_;
}

}  // namespace engine
