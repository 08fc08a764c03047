#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collision.h"

class btCollisionObject;
class btDispatcher;

namespace engine {

class Collider;
class Component;
class PhysicsWorld;
class Rigidbody;

namespace detail {

struct ColliderProxy;

// Which pairs of colliders touch, step by step, and the Enter/Stay/Exit callbacks that follow
// (the rules are in engine/physics/README.md).
class ContactTracker {
public:
    explicit ContactTracker(PhysicsWorld& world) : world_(world) {}

    // Reads Bullet's contact manifolds after a step and delivers the callbacks, pair by pair in a
    // fixed order.
    void Update(btDispatcher& dispatcher);
    // `leaving` has left the world: every pair it was in reports Exit to the other side, at once.
    void EndPairsOf(Collider& leaving, Rigidbody* leavingBody);
    // The same without callbacks.
    void ForgetPairsOf(const Collider& leaving);

    // Every component of the collider's object and of its body's object, for contact callbacks.
    template <typename Call>
    static void ForEachReceiver(Collider& collider, Rigidbody* body, Call&& call);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;  // instance ids, lower first
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
    };
    struct RawPoint {
        Vector3 point;
        Vector3 normal;  // from b towards a
        float separation = 0;
    };
    // One contact point of a step as read from Bullet, before the points are grouped by pair.
    struct Found {
        Key key;
        int order = 0;  // keeps the points of a pair in Bullet's order through the sort
        ColliderProxy* a = nullptr;
        ColliderProxy* b = nullptr;
        bool trigger = false;
        RawPoint raw;
    };
    struct Touch {
        Key key;
        ColliderProxy* a = nullptr;
        ColliderProxy* b = nullptr;
        bool trigger = false;
        size_t firstPoint = 0;  // in points_
        size_t pointCount = 0;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
        size_t firstPoint = 0;
        size_t pointCount = 0;
    };

    static ColliderProxy* Resolve(const btCollisionObject* object, int partId, int index);
    static bool Asleep(const ColliderProxy* collider);
    void GroupTouches();
    void Deliver(const Event& event);
    void DeliverCollision(Phase phase, Collider& self, Collider& other, bool selfIsA, const RawPoint* points,
                          size_t pointCount);

    PhysicsWorld& world_;
    std::vector<std::pair<Key, Pair>> pairs_;  // by key
    // Working lists of a step, kept so that a step with contacts allocates nothing.
    std::vector<Found> found_;
    std::vector<Touch> touches_;
    std::vector<RawPoint> points_;
    std::vector<Event> events_;
    std::vector<std::pair<Key, Pair>> nextPairs_;
    Collision collision_;
};

}  // namespace detail
}  // namespace engine
