/*
 * Builds the stepping, angle and rotation helpers on glm, taking and giving degrees while glm
 * works in radians. Directions go through Normalized, which yields zero for a vector too short to
 * have one; AngleAxis and LookRotation answer that with the identity, and AnyPerpendicular
 * supplies an axis where a cross product vanishes.
 */
#include "Engine/Core/Math.h"

namespace Engine {
namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
  // Vanishes when the direction is vertical or zero; kRight then serves.
  const Vec3 side = Normalized(Cross(kUp, direction));
  return side == Vec3{} ? kRight : side;
}

/// Rounding can leave an angle of zero a hair below it, which must not read as 360.
float WholeTurnDegrees(float radians) {
  constexpr float kRounding = 1e-4f;
  const float degrees = Degrees(radians);
  // So -90 becomes 270, while -0.00005 becomes 0.
  return degrees < -kRounding ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // Equal points return here before the division by their distance.
  return distance <= std::max(maxStep, 0.f) ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= std::max(maxDegrees, 0.f) ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Vec3 a, Vec3 b) {
  if (SqrLength(a) == 0 || SqrLength(b) == 0) return 0;
  // Both arguments grow with the two lengths alike, so the inputs need not be unit vectors. Near 0
  // and 180 degrees this is more exact than an arc cosine.
  return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // The quaternions q and -q are the same rotation; dropping the sign of w picks the shorter turn,
  // at most 180 degrees.
  return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Euler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  // A positive pitch tips the forward axis down, hence the minus.
  const float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll turn about one axis; it is all given to the yaw.
  const bool isVertical = level < 1e-4f;
  const float yaw =
      isVertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
  const float roll = isVertical ? 0 : std::atan2(axes[0].y, axes[1].y);
  return {WholeTurnDegrees(pitch), WholeTurnDegrees(yaw), WholeTurnDegrees(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{}) return {};
  Vec3 x = Normalized(Cross(up, z));
  if (x == Vec3{}) x = AnyPerpendicular(z);
  // The order of the cross products makes the axes a proper rotation, not a mirror image, as the
  // conversion needs.
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
  // Opposite directions have no cross product but an angle of 180, for which a perpendicular axis
  // will do. For equal ones the angle is 0 and the axis has no effect.
  return AngleAxis(Angle(from, to), axis == Vec3{} ? AnyPerpendicular(from) : axis);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace Engine
