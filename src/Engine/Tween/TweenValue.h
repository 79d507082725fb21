#pragma once

#include <concepts>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// The types that tweens move. Inside a tween each travels as four numbers, the unused ones zero,
/// so that one class serves them all.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                    std::same_as<T, Vec4> || std::same_as<T, Color>;

/// How many of the four numbers a type uses.
template <Tweenable T>
inline constexpr int kTweenAxes = std::same_as<T, float>  ? 1
                                  : std::same_as<T, Vec2> ? 2
                                  : std::same_as<T, Vec3> ? 3
                                                          : 4;

template <Tweenable T>
Vec4 ToTweenValue(const T& value) {
  if constexpr (std::same_as<T, float>) {
    return {value, 0, 0, 0};
  } else if constexpr (std::same_as<T, Vec2>) {
    return {value, 0, 0};
  } else if constexpr (std::same_as<T, Vec3>) {
    return {value, 0};
  } else if constexpr (std::same_as<T, Color>) {
    return {value.r, value.g, value.b, value.a};
  } else {
    return value;
  }
}

template <Tweenable T>
T FromTweenValue(const Vec4& value) {
  if constexpr (std::same_as<T, float>) {
    return value.x;
  } else if constexpr (std::same_as<T, Color>) {
    return {value.x, value.y, value.z, value.w};
  } else {
    return T(value);
  }
}

}  // namespace Engine
