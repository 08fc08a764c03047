/*
 * Turns Bullet's contact manifolds into Enter, Stay and Exit callbacks by comparing each step's
 * touching pairs with those of the step before. Update resolves points to colliders, GroupTouches
 * sorts and groups them by pair, a merge against pairs_ produces events, and Deliver hands each
 * event to both sides. pairs_ carries over from step to step, while the working lists are refilled
 * by each Update. EndPairsOf and ForgetPairsOf take a departing collider out of pairs_, which is
 * why the new pairs are in place before the first callback runs.
 */
#include "engine/physics/contact_tracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {
namespace {

// Solids touch within this distance (Bullet keeps points a little apart too); triggers only when
// they overlap.
constexpr float kContactOffset = 0.01f;

}  // namespace

ColliderProxy* ContactTracker::Resolve(const btCollisionObject* object, int partId, int index) {
    // An object that stands for one collider answers directly. Only a body's compound needs the
    // child lookup below, and an object that is neither gives null, which Update skips.
    if (ColliderProxy* collider = ColliderOf(object)) return collider;
    BodyProxy* body = BodyOf(object);
    if (!body) return nullptr;
    btCompoundShape& compound = *body->compound;
    int count = compound.getNumChildShapes();
    // Bullet marks a point on a compound with the child's index; a triangle of a mesh child
    // overwrites that with the triangle's, so that one goes to the (first) mesh child.
    if (partId < 0 && index >= 0 && index < count) return ColliderOf(compound.getChildShape(index));
    for (int i = 0; i < count; ++i)
        if (!compound.getChildShape(i)->isConvex()) return ColliderOf(compound.getChildShape(i));
    return count > 0 ? ColliderOf(compound.getChildShape(0)) : nullptr;
}

// An object of the collider's own is asked first, then the body it belongs to. A collider with
// neither counts as asleep.
bool ContactTracker::Asleep(const ColliderProxy* collider) {
    const btCollisionObject* object = collider->object ? collider->object.get()
                                      : collider->body ? collider->body->body.get()
                                                       : nullptr;
    return !object || !object->isActive();
}

template <typename Call>
void ContactTracker::ForEachReceiver(Collider& collider, Rigidbody* body, Call&& call) {
    GameObject* object = collider.gameObject;
    if (!object->ActiveInHierarchy()) return;
    // The receivers as they are now: a callback may add components (they wait for the next
    // contact) or destroy some (skipped when their turn comes). Destroyed components stay in
    // memory until the frame ends, so plain pointers are safe here; most objects have a
    // handful of components, which fit here without a heap allocation.
    constexpr size_t kInline = 16;
    std::array<Component*, kInline> nearby;
    size_t count = 0;
    std::vector<Component*> more;
    auto gather = [&](GameObject* from) {
        for (auto& c : from->Components()) {
            if (!c || c->lifecycle.destroyed) continue;
            if (count < kInline) nearby[count++] = c.get();
            else more.push_back(c.get());
        }
    };
    gather(object);
    // When the collider sits on the body's own object, gathering again would call each component
    // twice.
    if (body && body->gameObject != object) gather(body->gameObject);
    auto reach = [&](Component* c) {
        // Checked right before each call, because an earlier receiver may have destroyed this
        // component or switched its object off.
        if (!c->lifecycle.destroyed && c->gameObject->ActiveInHierarchy()) call(*c);
    };
    for (size_t i = 0; i < count; ++i) reach(nearby[i]);
    for (Component* receiver : more) reach(receiver);
}

void ContactTracker::Update(btDispatcher& dispatcher) {
    found_.clear();
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        int count = manifold->getNumContacts();
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            ColliderProxy* a = Resolve(manifold->getBody0(), point.m_partId0, point.m_index0);
            ColliderProxy* b = Resolve(manifold->getBody1(), point.m_partId1, point.m_index1);
            if (!a || !b || a == b) continue;
            bool trigger = a->trigger || b->trigger;
            // A gap of 0.005 counts as touching between two solids but not when either side is a
            // trigger.
            if (point.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
            if (!world_.CollidersInteract(*a, *b)) continue;
            RawPoint raw{FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                         FromBullet(point.m_normalWorldOnB), point.getDistance()};
            // Bullet may report a pair in either order. Putting the lower id first gives the pair
            // one key across steps, and the normal is flipped with the swap so that it still
            // points from b towards a.
            if (a->collider->GetInstanceID() > b->collider->GetInstanceID()) {
                std::swap(a, b);
                raw.normal = -raw.normal;
            }
            found_.push_back({{a->collider->GetInstanceID(), b->collider->GetInstanceID()},
                              static_cast<int>(found_.size()), a, b, trigger, raw});
        }
    }
    GroupTouches();

    events_.clear();
    nextPairs_.clear();
    auto old = pairs_.begin();
    auto now = touches_.begin();
    // Both lists are sorted by key, so one pass matches them up. With old keys (1,2), (3,4) and
    // new keys (1,2), (2,5), awake colliders get Stay for (1,2), Enter for (2,5) and Exit for
    // (3,4).
    while (old != pairs_.end() || now != touches_.end()) {
        if (now == touches_.end() || (old != pairs_.end() && old->first < now->key)) {
            // Gone from Bullet's contacts: an exit, unless both sides sleep (Bullet stops looking
            // at sleeping pairs, and they have not moved).
            Collider* a = old->second.a.Get();
            Collider* b = old->second.b.Get();
            if (a && b && a->proxy && b->proxy && Asleep(a->proxy) && Asleep(b->proxy))
                nextPairs_.push_back(*old);
            else
                events_.push_back({Phase::Exit, old->second});
            ++old;
            continue;
        }
        const Touch& touch = *now;
        Pair pair{touch.a->collider, touch.b->collider, touch.trigger};
        if (old == pairs_.end() || now->key < old->first) {
            events_.push_back({Phase::Enter, pair, touch.firstPoint, touch.pointCount});
        } else {
            // A pair that changes between solid and trigger while touching ends as the old kind
            // and begins as the new, for example OnCollisionExit followed by OnTriggerEnter.
            if (old->second.trigger != touch.trigger) {
                events_.push_back({Phase::Exit, old->second});
                events_.push_back({Phase::Enter, pair, touch.firstPoint, touch.pointCount});
            } else if (!(Asleep(touch.a) && Asleep(touch.b))) {
                events_.push_back({Phase::Stay, pair, touch.firstPoint, touch.pointCount});
            }
            ++old;
        }
        // Recorded even when both sides sleep and no Stay is sent, or the next step would report a
        // new Enter. Appending in merge order keeps the list sorted for that step's merge.
        nextPairs_.emplace_back(now->key, pair);
        ++now;
    }
    pairs_.swap(nextPairs_);
    nextPairs_.clear();
    // Callbacks may switch colliders off or destroy them: each side is checked as its turn comes.
    for (const Event& event : events_) Deliver(event);
}

// The points found this step, one touch per pair of colliders in key order, each with its solid
// points in Bullet's order.
void ContactTracker::GroupTouches() {
    // std::sort may reorder equal keys, so order breaks the tie.
    std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    touches_.clear();
    points_.clear();
    for (const Found& f : found_) {
        // For solid pairs P and Q found as P, Q, P, with P's key the lower, the sorted points are
        // P, P, Q: P gets firstPoint 0 and pointCount 2, Q gets 2 and 1. The start is an index
        // because points_ may move as it grows.
        if (touches_.empty() || touches_.back().key != f.key) touches_.push_back({f.key, f.a, f.b, f.trigger, points_.size(), 0});
        Touch& touch = touches_.back();
        touch.a = f.a;
        touch.b = f.b;
        touch.trigger = f.trigger;
        if (!f.trigger) {
            points_.push_back(f.raw);
            ++touch.pointCount;
        }
    }
}

void ContactTracker::Deliver(const Event& event) {
    auto turn = [&](bool aSide) {
        Collider* self = (aSide ? event.pair.a : event.pair.b).Get();
        Collider* other = (aSide ? event.pair.b : event.pair.a).Get();
        // The Refs are read afresh on each turn, since the first side's callbacks may have
        // destroyed or disabled either collider.
        if (!self || !other || !self->proxy) return;
        if (event.pair.trigger) {
            ForEachReceiver(*self, self->AttachedRigidbody(), [&](Component& c) {
                if (event.phase == Phase::Enter)
                    c.OnTriggerEnter(other);
                else if (event.phase == Phase::Stay)
                    c.OnTriggerStay(other);
                else
                    c.OnTriggerExit(other);
            });
        } else {
            DeliverCollision(event.phase, *self, *other, aSide, points_.data() + event.firstPoint, event.pointCount);
        }
    };
    turn(true);
    turn(false);
}

void ContactTracker::DeliverCollision(Phase phase, Collider& self, Collider& other, bool selfIsA,
                                      const RawPoint* points, size_t pointCount) {
    // Static scenery and colliders without a proxy count as standing still. The velocity from
    // before the step is used because the step itself has already changed the current one when
    // callbacks run.
    auto velocityOf = [](const Collider& c) {
        return c.proxy && c.proxy->body ? c.proxy->body->velocityBeforeStep : Vector3();
    };
    // One record refilled for every delivery, its contact list keeping its storage.
    Collision& collision = collision_;
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject : other.gameObject;
    collision.transform = collision.gameObject->transform;
    collision.relativeVelocity = velocityOf(other) - velocityOf(self);
    collision.contacts.clear();
    for (size_t i = 0; i < pointCount; ++i) {
        const RawPoint& p = points[i];
        // Normals are stored pointing towards a, so b's callbacks get them reversed.
        collision.contacts.push_back({p.point, selfIsA ? p.normal : -p.normal, p.separation, &self, &other});
    }
    ForEachReceiver(self, self.AttachedRigidbody(), [&](Component& c) {
        if (phase == Phase::Enter)
            c.OnCollisionEnter(collision);
        else if (phase == Phase::Stay)
            c.OnCollisionStay(collision);
        else
            c.OnCollisionExit(collision);
    });
}

void ContactTracker::EndPairsOf(Collider& leaving, Rigidbody* leavingBody) {
    std::uint64_t id = leaving.GetInstanceID();
    // Matching pairs leave pairs_ before any callback runs, since a callback may remove another
    // collider and so change pairs_ in the middle of a loop over it.
    std::vector<std::pair<Key, Pair>> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == id || it->first.second == id) {
            ended.emplace_back(*it);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, pair] : ended) {
        Collider* other = (key.first == id ? pair.b : pair.a).Get();
        if (!other || !other->proxy || other->lifecycle.destroyed) continue;
        if (pair.trigger) {
            ForEachReceiver(*other, other->AttachedRigidbody(),
                            [&](Component& c) { c.OnTriggerExit(&leaving); });
            continue;
        }
        // A local record, because this can run inside a delivery that is still using collision_.
        // Its contacts stay empty and its relativeVelocity keeps the default.
        Collision collision;
        collision.collider = &leaving;
        collision.rigidbody = leavingBody;
        collision.gameObject = leavingBody ? leavingBody->gameObject : leaving.gameObject;
        collision.transform = collision.gameObject->transform;
        ForEachReceiver(*other, other->AttachedRigidbody(),
                        [&](Component& c) { c.OnCollisionExit(collision); });
    }
}

void ContactTracker::ForgetPairsOf(const Collider& leaving) {
    std::uint64_t id = leaving.GetInstanceID();
    // Keys hold the instance ids, so pairs are matched without reading their Refs.
    std::erase_if(pairs_,
                  [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
}

}  // namespace engine::detail
