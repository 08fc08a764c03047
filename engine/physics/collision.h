#pragma once
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, as the side that receives the callback sees it.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;        // unit, from the other collider towards this one
    float separation = 0;  // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Stay/Exit receive: the other side of a contact and its points. Pointers
// are valid for the duration of the call only.
struct Collision {
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // its body; none for static scenery
    GameObject* gameObject = nullptr;    // the body's object when it has one, else the collider's
    Transform* transform = nullptr;      // that object's transform
    Vector3 relativeVelocity;            // the other side's velocity minus this side's, before the step
    std::vector<ContactPoint> contacts;  // empty on an exit

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    // An index out of range logs one line and gives an empty point.
    const ContactPoint& GetContact(int index) const;
};

}  // namespace engine
