#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// Where a camera stands and what it shows, at one moment.
struct CameraView {
  Vec3 position;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  Mat4 viewProjection;
};

}  // namespace Engine
