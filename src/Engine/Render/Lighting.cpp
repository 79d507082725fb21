/*
 * Turns the sun's two angles into a direction and hands each setting to a Fields by name.
 */
#include "Engine/Render/Lighting.h"

#include "Engine/Resources/Fields.h"

namespace Engine {

// This is the way the light travels, not the way to the sun.
Vec3 Lighting::SunDirection() const { return Euler({sunPitch, sunYaw, 0}) * Vec3(0, 0, 1); }

void Lighting::Describe(Fields& fields) {
  fields("sunPitch", sunPitch);
  fields("sunYaw", sunYaw);
  fields("sunColor", sunColor);
  fields("skyColor", skyColor);
  fields("groundColor", groundColor);
  fields("shadowStrength", shadowStrength);
  fields("shadowDistance", shadowDistance);
  fields("fogColor", fogColor);
  fields("fogStart", fogStart);
  fields("fogEnd", fogEnd);
}

}  // namespace Engine
