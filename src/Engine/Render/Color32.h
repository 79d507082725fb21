#pragma once

#include <algorithm>
#include <cstdint>

#include "Engine/Core/Color.h"

namespace Engine {

/// A colour in four bytes with straight alpha, as pixels and vertices store it.
struct Color32 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  static constexpr uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::clamp(channel * 255.f + 0.5f, 0.f, 255.f));
  }
  static constexpr Color32 From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  }
  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

  bool operator==(const Color32&) const = default;
};

}  // namespace Engine
