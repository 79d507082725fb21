#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Fields;

/// The light and air of a scene. The defaults are a clear late morning, in which level ground in
/// the sun shows very nearly its own colour.
struct Lighting {
  float sunPitch = 52;  ///< Degrees below the horizon at which the light travels.
  float sunYaw = 48;    ///< Its heading: 0 is along +z, 90 along +x.
  Color sunColor{0.46f, 0.35f, 0.10f, 1};
  Color skyColor{0.63f, 0.68f, 0.81f, 1};     ///< Fills faces that look up.
  Color groundColor{0.72f, 0.66f, 0.68f, 1};  ///< Fills faces that look down.

  float shadowStrength = 1;
  float shadowDistance = 60;  ///< From the camera. The shorter, the finer the shadows.

  Color fogColor{0.80f, 0.90f, 1, 0.55f};  ///< Its alpha is how thick the fog gets.
  float fogStart = 30;
  float fogEnd = 90;

  Vec3 SunDirection() const;
  void Describe(Fields& fields);
};

}  // namespace Engine
