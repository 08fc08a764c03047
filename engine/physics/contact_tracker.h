#pragma once
#include <cstdint>
#include <functional>
#include <map>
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
    static void ForEachReceiver(Collider& collider, Rigidbody* body,
                                const std::function<void(Component&)>& call);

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
    struct Touch {
        ColliderProxy* a = nullptr;
        ColliderProxy* b = nullptr;
        bool trigger = false;
        std::vector<RawPoint> points;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
        std::vector<RawPoint> points;
    };

    static ColliderProxy* Resolve(const btCollisionObject* object, int partId, int index);
    static bool Asleep(const ColliderProxy* collider);
    void Deliver(const Event& event);
    void DeliverCollision(Phase phase, Collider& self, Collider& other, bool selfIsA,
                          const std::vector<RawPoint>& points);

    PhysicsWorld& world_;
    std::map<Key, Pair> pairs_;
};

}  // namespace detail
}  // namespace engine
