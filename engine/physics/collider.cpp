/*
 * Keeps a collider's presence in the physics world in step with its component's life: enabling
 * adds it, disabling or destroying removes it, and a parent change refreshes its attachment.
 * AttachedRigidbody and GetBounds read the proxy, so they report what physics currently uses.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/slack_box_shape.h"

namespace engine {

ENGINE_REGISTER(Collider)
void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger).Field("bounciness", &Collider::bounciness);
}

Collider::~Collider() {
    // Find may give null, and then there is no world to be removed from.
    if (auto* world = PhysicsWorld::Find()) world->RemoveCollider(*this, false);
}

detail::ProxyRole Collider::Role() const {
    return isTrigger ? detail::ProxyRole::Trigger : detail::ProxyRole::Solid;
}

Rigidbody* Collider::AttachedRigidbody() const {
    // An existing proxy decides alone, even when it has no body. The walk up the parents serves
    // only a collider without one, and it passes over bodies on inactive objects.
    if (proxy) return proxy->body ? proxy->body->rigidbody : nullptr;
    for (Transform* t = transform; t; t = t->Parent())
        if (auto* body = t->gameObject->GetComponent<Rigidbody>())
            if (body->gameObject->ActiveInHierarchy()) return body;
    return nullptr;
}

Bounds Collider::GetBounds() const {
    Bounds bounds;
    if (!proxy || !proxy->built.shape) return bounds;
    btTransform placed;
    if (proxy->object) {
        placed = proxy->object->getWorldTransform();
    } else if (proxy->body) {
        placed = proxy->body->body->getWorldTransform();
        // A child shape is placed relative to its body, so the two transforms are multiplied: an
        // unrotated body at x = 10 with the child at x = 2 gives 12.
        for (int i = 0; i < proxy->body->compound->getNumChildShapes(); ++i)
            if (proxy->body->compound->getChildShape(i) == proxy->built.shape.get())
                placed = placed * proxy->body->compound->getChildTransform(i);
    } else {
        return bounds;
    }
    btVector3 min, max;
    detail::SurfaceAabb(*proxy->built.shape, placed, min, max);
    bounds.SetMinMax(detail::FromBullet(min), detail::FromBullet(max));
    return bounds;
}

void Collider::OnEnable() {
    PhysicsWorld::Current().AddCollider(*this);
}

void Collider::OnDisable() {
    if (auto* world = PhysicsWorld::Find()) world->RemoveCollider(*this, true);
}

void Collider::OnTransformParentChanged() {
    if (proxy)
        if (auto* world = PhysicsWorld::Find()) world->RefreshAttachment(*this);
}

}  // namespace engine
