#pragma once

#include <optional>

#include "Engine/Render/CameraView.h"
#include "Engine/Render/Lighting.h"

namespace Engine {

/// The sun's look at the stretch of ground that a camera shows, from which shadows are drawn.
struct SunView {
  static constexpr int kMapSize = 1024;

  /// None when the camera shows nothing near the ground.
  static std::optional<SunView> Fit(const CameraView& view, const Lighting& lighting);

  Mat4 viewProjection;
  float texelSize;  ///< In world units.
};

}  // namespace Engine
