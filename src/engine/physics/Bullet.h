// Included ahead of any of Bullet's own headers. Its double-precision build is the one in use: in
// single precision, the normal between a capsule and a large floor trembles.
#pragma once

#define BT_USE_DOUBLE_PRECISION
#include <LinearMath/btTransform.h>

#include "engine/base/Math.h"

namespace physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat FromBullet(const btQuaternion& q) { return {float(q.w()), float(q.x()), float(q.y()), float(q.z())}; }

} // namespace physics
