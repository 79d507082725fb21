#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// Where a camera is, and how much it sees.
struct Shot {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 0;
};

inline Shot BlendShots(const Shot& from, const Shot& to, float t) {
  return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace Engine
