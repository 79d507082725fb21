#pragma once

// For the source files of this folder only: no other header may include Bullet.
#include <LinearMath/btTransform.h>

#include "Engine/Core/Math.h"

namespace Engine::Physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace Engine::Physics
