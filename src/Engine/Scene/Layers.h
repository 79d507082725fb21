#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Resources/Data.h"

namespace Engine {

/// One of 32 groups of objects, by which cameras choose what to draw and physics what to collide.
/// Content gives it by number, or by its name under `layers` in content/Layers.yaml.
struct Layer {
  static constexpr int kCount = 32;

  int number = 0;

  /// Throws a `ContentError` for an unknown name.
  static Layer Named(std::string_view name);
  bool operator==(const Layer&) const = default;
};

/// A set of layers. In content: `all`, a list of layers, or `{except: [...]}`.
struct LayerMask {
  std::uint32_t bits = ~0u;

  static constexpr LayerMask All() { return {}; }
  static constexpr LayerMask None() { return {0}; }
  static constexpr LayerMask Of(Layer layer) { return {1u << layer.number}; }

  constexpr bool Contains(Layer layer) const { return (bits >> layer.number & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

/// All of content/Layers.yaml; null when there is none.
const Data& LayerSettings();

void ReadValue(const Data& data, Layer& layer);
void ReadValue(const Data& data, LayerMask& mask);

}  // namespace Engine
