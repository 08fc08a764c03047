#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/placement_chain.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

using detail::BodyProxy;
using detail::ChainChangedSince;
using detail::ColliderProxy;
using detail::ProxyRole;
using detail::ToBullet;

bool SameBits(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool SameBits(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

int ClampLayer(int layer) {
    return layer >= 0 && layer < 32 ? layer : 0;
}

// The collider's origin in its body's frame, from the local placements between the two (exact,
// so a body moving about does not make its children look moved).
void RelativePlacement(const Transform* collider, const Transform* body, Vector3& position,
                       Quaternion& rotation) {
    position = Vector3();
    rotation = Quaternion::Identity();
    for (const Transform* t = collider; t && t != body; t = t->Parent()) {
        position = t->LocalRotation() * Vector3::Scale(t->LocalScale(), position) + t->LocalPosition();
        rotation = t->LocalRotation() * rotation;
    }
    position = Vector3::Scale(body->LossyScale(), position);
}

btTransform ChildTransform(const ColliderProxy& c) {
    return ToBullet(c.position + c.shapeOffset - c.body->centerOfMass, c.rotation);
}

template <typename T>
void EraseValue(std::vector<T>& list, T value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.proxy ||
        std::find(addedColliders_.begin(), addedColliders_.end(), &collider) != addedColliders_.end())
        return;
    addedColliders_.push_back(&collider);
}

void PhysicsWorld::FlushAddedColliders() {
    // Attaching may run user code (nothing does today), so the list is taken first.
    std::vector<Collider*> added;
    added.swap(addedColliders_);
    std::vector<std::pair<ColliderProxy*, BodyProxy*>> built;
    built.reserve(added.size());
    for (Collider* collider : added) {
        if (collider->proxy) continue;
        auto owned = std::make_unique<ColliderProxy>();
        owned->collider = collider;
        owned->slot = colliders_.size();
        collider->proxy = owned.get();
        built.emplace_back(owned.get(), NearestBody(*collider, nullptr));
        colliders_.push_back(std::move(owned));
    }
    // Bullet's box tree puts each new box beside the one nearest it, so boxes added in a row along a
    // road chain into a list as long as the road, and every insertion walks all of it. Scenery never
    // meets scenery, so a run of it goes in spread out (halves, then quarters, ...), which keeps the
    // tree shallow; everything else goes in as it came.
    auto scenery = [](const std::pair<ColliderProxy*, BodyProxy*>& entry) {
        return !entry.second && entry.first->collider->Role() == ProxyRole::Solid;
    };
    for (size_t start = 0; start < built.size();) {
        size_t end = start + 1;
        if (scenery(built[start]))
            while (end < built.size() && scenery(built[end])) ++end;
        const size_t count = end - start;
        size_t bits = 0;
        while ((size_t{1} << bits) < count) ++bits;
        for (size_t k = 0; k < (size_t{1} << bits); ++k) {
            size_t spread = 0;
            for (size_t b = 0; b < bits; ++b) spread |= (k >> b & 1u) << (bits - 1 - b);
            if (spread < count) Attach(*built[start + spread].first, built[start + spread].second);
        }
        start = end;
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool reportExits) {
    EraseValue(addedColliders_, &collider);
    ColliderProxy* c = collider.proxy;
    if (!c) return;
    Rigidbody* body = c->body ? c->body->rigidbody : nullptr;
    Detach(*c);
    collider.proxy = nullptr;
    colliders_[c->slot].reset();
    if (++removedColliders_ * 2 > colliders_.size()) CloseColliderGaps();
    // Out of Bullet first, so that whatever the other side does in its callback no longer meets it.
    if (reportExits)
        contacts_->EndPairsOf(collider, body);
    else
        contacts_->ForgetPairsOf(collider);
}

void PhysicsWorld::CloseColliderGaps() {
    std::erase_if(colliders_, [](const std::unique_ptr<ColliderProxy>& c) { return !c; });
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->slot = i;
    removedColliders_ = 0;
}

void PhysicsWorld::RefreshAttachment(Collider& collider) {
    ColliderProxy* c = collider.proxy;
    if (!c) return;
    BodyProxy* nearest = c->role == ProxyRole::Character ? nullptr : NearestBody(collider, nullptr);
    if (nearest != c->body) Attach(*c, nearest);
}

void PhysicsWorld::RefreshPlacement(Collider& collider) {
    if (ColliderProxy* c = collider.proxy)
        if (ComputePlacement(*c)) ApplyPlacement(*c);
}

void PhysicsWorld::Attach(ColliderProxy& c, BodyProxy* body) {
    Detach(c);
    Collider& collider = *c.collider;
    c.role = collider.Role();
    if (c.role == ProxyRole::Character) body = nullptr;
    // Nothing is placed yet: the first placement always applies.
    c.placedFrom.m[0][0] = std::numeric_limits<float>::quiet_NaN();
    c.body = body;
    c.trigger = c.role == ProxyRole::Trigger;
    c.layer = ClampLayer(collider.gameObject->Layer());
    c.collideMask = layers_.Row(c.layer);
    c.placedAt = 0;
    if (c.role == ProxyRole::Wheel) {
        c.scale = collider.transform->LossyScale();
        ComputePlacement(c);
        if (body) {
            body->wheels.push_back(&c);
            UpdateSprungMasses(*body);
        }
        return;
    }
    if (c.role == ProxyRole::Solid && body) {
        body->solids.push_back(&c);
    } else {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserIndex(detail::kColliderObject);
        c.object->setUserPointer(&c);
        int flags = (body || c.role == ProxyRole::Character) ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                             : btCollisionObject::CF_STATIC_OBJECT;
        if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        c.object->setCollisionFlags(flags);
        c.object->setFriction(0.6f);
        // Scenery sleeps; a static trigger stays awake so that it meets sleeping bodies it is
        // moved onto.
        c.object->forceActivationState(c.role == ProxyRole::Character ? DISABLE_DEACTIVATION
                                       : body || c.trigger            ? ACTIVE_TAG
                                                                      : ISLAND_SLEEPING);
        if (body) body->triggers.push_back(&c);
    }
    // Before the shape goes in, so that the pairs its box brings are judged with its layer.
    if (body) RefreshLayerAggregates(*body);
    BuildShape(c);
}

void PhysicsWorld::Detach(ColliderProxy& c) {
    BodyProxy* body = c.body;
    bool wasSolid = false;
    if (body) {
        EraseValue(body->solids, &c);
        EraseValue(body->triggers, &c);
        EraseValue(body->wheels, &c);
        if (c.role == ProxyRole::Solid && !c.object && c.built.shape) {
            body->compound->removeChildShape(c.built.shape.get());
            wasSolid = true;
        }
        if (c.role == ProxyRole::Wheel) UpdateSprungMasses(*body);
    }
    if (c.object) {
        if (c.objectInWorld) Dynamics().removeCollisionObject(c.object.get());
        c.object.reset();
        c.objectInWorld = false;
    }
    c.body = nullptr;
    c.built = {};
    if (body && wasSolid) {
        RefreshLayerAggregates(*body);
        UpdateMass(*body);
        CleanPairs(*body->body);
    }
}

void PhysicsWorld::BuildShape(ColliderProxy& c) {
    Collider& collider = *c.collider;
    bool onDynamicBody = c.body && !c.body->rigidbody->IsKinematic();
    bool inCompound = c.role == ProxyRole::Solid && c.body && !c.object;
    c.scale = collider.transform->LossyScale();
    c.placedAt = 0;
    c.shapeKey = {};
    collider.MakeShapeKey(c.shapeKey);
    c.shapeKey.Add(onDynamicBody);
    detail::ShapeBuild fresh = collider.BuildShape(c.scale, onDynamicBody);
    if (fresh.shape) fresh.shape->setUserPointer(&c);
    // The old shape leaves Bullet before it is freed.
    if (inCompound && c.built.shape) c.body->compound->removeChildShape(c.built.shape.get());
    if (c.object && c.objectInWorld) {
        Dynamics().removeCollisionObject(c.object.get());
        c.objectInWorld = false;
    }
    c.built = std::move(fresh);
    ComputePlacement(c);
    if (inCompound) {
        if (c.built.shape) c.body->compound->addChildShape(ChildTransform(c), c.built.shape.get());
        UpdateMass(*c.body);
        CleanPairs(*c.body->body);
    } else if (c.object && c.built.shape) {
        c.object->setCollisionShape(c.built.shape.get());
        ApplyPlacement(c);
        Dynamics().addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter,
                                      btBroadphaseProxy::AllFilter);
        c.objectInWorld = true;
    }
}

bool PhysicsWorld::ComputePlacement(ColliderProxy& c) {
    Collider& collider = *c.collider;
    Transform* t = collider.transform;
    Vector3 center = collider.ShapeCenter();
    Vector3 position;
    Quaternion rotation;
    if (c.body) {
        // Nothing between the collider and its body moved, nor did the body's scale: the placement
        // stands. (A moving body would otherwise cost each of its parts this walk every step.)
        const Transform* bodyTransform = c.body->rigidbody->transform;
        const Vector3 bodyScale = bodyTransform->LossyScale();
        if (c.placedAt != 0 && SameBits(center, c.center) && SameBits(bodyScale, c.placedBodyScale) &&
            !ChainChangedSince(t, bodyTransform, c.placedAt))
            return false;
        c.placedAt = Transform::PlacementClock();
        c.placedBodyScale = bodyScale;
        RelativePlacement(t, bodyTransform, position, rotation);
    } else {
        const Matrix4x4& matrix = t->LocalToWorldMatrix();
        if (std::memcmp(&matrix, &c.placedFrom, sizeof matrix) == 0 && SameBits(center, c.center))
            return false;
        c.placedFrom = matrix;
        position = t->Position();
        // A character controller's capsule stays upright whatever its object's turn.
        rotation = c.role == ProxyRole::Character ? Quaternion::Identity() : t->Rotation();
    }
    Vector3 offset = rotation * Vector3::Scale(c.scale, center);
    if (SameBits(position, c.position) && SameBits(rotation, c.rotation) && SameBits(center, c.center) &&
        SameBits(offset, c.shapeOffset))
        return false;
    c.position = position;
    c.rotation = rotation;
    c.center = center;
    c.shapeOffset = offset;
    return true;
}

void PhysicsWorld::ApplyPlacement(ColliderProxy& c) {
    if (c.role == ProxyRole::Wheel) return;
    // A part moved on a sleeping body (a spreader lowered from a standing crane) must find what
    // it now touches: the body wakes, and its triggers with it.
    if (c.body) c.body->body->activate();
    if (c.body && !c.object) {
        btCompoundShape& compound = *c.body->compound;
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (compound.getChildShape(i) == c.built.shape.get())
                compound.updateChildTransform(i, ChildTransform(c), true);
        if (c.body->body->isInWorld()) Dynamics().updateSingleAabb(c.body->body.get());
    } else if (c.body) {
        PlaceAttachedTriggers(*c.body);
    } else if (c.object) {
        btTransform placed = ToBullet(c.position + c.shapeOffset, c.rotation);
        c.object->setWorldTransform(placed);
        c.object->setInterpolationWorldTransform(placed);
        if (c.objectInWorld) Dynamics().updateSingleAabb(c.object.get());
    }
}

void PhysicsWorld::RefreshLayerAggregates(BodyProxy& body) {
    body.layerBits = 0;
    body.collideMask = 0;
    for (ColliderProxy* solid : body.solids) {
        body.layerBits |= 1u << solid->layer;
        body.collideMask |= solid->collideMask;
    }
}

void PhysicsWorld::SyncCollider(ColliderProxy& c) {
    Collider& collider = *c.collider;
    if (collider.Role() != c.role) {
        Attach(c, c.body);
        return;
    }
    int layer = ClampLayer(collider.gameObject->Layer());
    if (layer != c.layer) {
        c.layer = layer;
        c.collideMask = layers_.Row(layer);
        if (c.body) {
            RefreshLayerAggregates(*c.body);
            CleanPairs(*c.body->body);
        }
        if (c.object && c.objectInWorld) CleanPairs(*c.object);
    }
    // Scenery whose matrix and shape centre stand needs no placing, and keeps its scale: only its
    // shape fields are looked at. (The parts of a body are placed from their local transforms, which
    // cost less to read than the world matrices a moving body leaves to recompute.)
    const bool sameMatrix = !c.body && std::memcmp(&collider.transform->LocalToWorldMatrix(), &c.placedFrom,
                                                   sizeof(Matrix4x4)) == 0;
    const bool unmoved = sameMatrix && SameBits(collider.ShapeCenter(), c.center);
    if (c.role == ProxyRole::Wheel) {
        if (!unmoved && ComputePlacement(c) && c.body) UpdateSprungMasses(*c.body);
        return;
    }
    SettingsKey key;
    collider.MakeShapeKey(key);
    key.Add(c.body && !c.body->rigidbody->IsKinematic());
    if (unmoved) {
        if (key != c.shapeKey) BuildShape(c);
        return;
    }
    // Scenery whose matrix did not change has the same scale; the rest is looked at each time.
    if (key != c.shapeKey || (!sameMatrix && !SameBits(collider.transform->LossyScale(), c.scale))) {
        BuildShape(c);
        return;
    }
    if (ComputePlacement(c)) ApplyPlacement(c);
}

}  // namespace engine
