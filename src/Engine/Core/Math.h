#pragma once

// Space is left-handed: x right, y up, z forward. Angles are in degrees.

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

// The build sets GLM_FORCE_CTOR_INIT: vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kPi = std::numbers::pi_v<float>;
/// A vector no longer than this has no direction.
inline constexpr float kLeastLength = 1e-5f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// `part / whole`, or 0 when there is no whole.
constexpr float Ratio(float part, float whole) { return whole == 0 ? 0 : part / whole; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the bounds, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return Clamp01(Ratio(value - from, to - from));
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length) {
  return value - std::floor(Ratio(value, length)) * length;
}

/// The shortest signed turn from one angle to another.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = glm::length(v);
  return length > kLeastLength ? v / length : glm::vec<N, float>(0);
}

/// `v` laid onto the ground plane.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// Steps toward a target without passing it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// The angle between two directions, 0 to 180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// The rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
inline Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }
/// Turns +z to `forward`; the identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
inline Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
