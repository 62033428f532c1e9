// Our value types to Bullet's and back. Coordinates pass through unchanged
// (y up, z forward): Bullet's maths does not depend on which way z is read.
#pragma once

#include <LinearMath/btTransform.h>

#include "backends/physics/physics_types.h"

namespace ovr::physics {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(const Pose& p) { return btTransform(toBt(p.rotation.normalized()), toBt(p.position)); }
inline Vec3 toVec3(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat toQuat(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }
inline Pose toPose(const btTransform& t) { return {toVec3(t.getOrigin()), toQuat(t.getRotation())}; }

}  // namespace ovr::physics
