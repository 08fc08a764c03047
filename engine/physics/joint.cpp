/*
 * Ties a joint's life to the physics world: enabling adds it, disabling or destroying it removes
 * it. The key methods list the settings that the joint is built from.
 */
#include "engine/physics/joint.h"

#include <cmath>

#include "engine/core/reflection.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

ENGINE_REGISTER(Joint)
void Joint::Reflect(TypeBuilder<Joint>& t) {
    t.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
        .Field("connectedAnchor", &Joint::connectedAnchor)
        .Field("enableCollision", &Joint::enableCollision);
}

Joint::~Joint() {
    // Find may return null, in which case there is no world to leave.
    if (proxy)
        if (auto* world = PhysicsWorld::Find()) world->RemoveJoint(*this);
}

void Joint::OnEnable() {
    PhysicsWorld::Current().AddJoint(*this);
}

void Joint::OnDisable() {
    if (auto* world = PhysicsWorld::Find()) world->RemoveJoint(*this);
}

Vector3 Joint::SecondaryAxis() const {
    Vector3 a = axis.Normalized();
    // An axis within about 26 degrees of vertical is crossed with Forward, since crossing nearly
    // parallel vectors gives almost zero.
    Vector3 other = std::fabs(a.y) < 0.9f ? Vector3::Up() : Vector3::Forward();
    return Vector3::Cross(other, a).Normalized();
}

void Joint::MakeFrameKey(SettingsKey& key) const {
    key.Add(anchor);
    key.Add(axis);
    key.Add(SecondaryAxis());
    key.Add(autoConfigureConnectedAnchor);
    // An automatic anchor is written when the joint joins, so in the key that write would look
    // like a changed setting.
    if (!autoConfigureConnectedAnchor) key.Add(connectedAnchor);
}

void Joint::MakeKey(SettingsKey& key) const {
    MakeFrameKey(key);
    key.Add(enableCollision);
}

}  // namespace engine
