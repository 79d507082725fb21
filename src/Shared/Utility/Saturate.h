#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Ravelin {

/// The nearest `int` to a wider value.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// A sum that stops at the ends of `int` instead of wrapping round.
constexpr int SaturatingAdd(std::int64_t a, std::int64_t b) { return Saturate(a + b); }

}  // namespace Ravelin
