#pragma once
// Conversions between the engine's maths types and Bullet's, for the physics sources only. Both use
// the same quaternion and cross-product formulas, so values pass through unchanged.
#include <btBulletDynamicsCommon.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine::detail {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace engine::detail
