#pragma once

#include <array>

#include "Engine/Core/Color.h"
#include "Engine/Render/Blend.h"

namespace Engine {

class Fields;

/// How a mesh is coloured and lit. It is a plain value: each renderer has its own, and renderers
/// that differ only in colours are still drawn together.
struct Material {
  /// Multiplies the mesh's colours. An alpha below 1 makes an opaque material see-through.
  Color color{1, 1, 1, 1};
  /// Covers the mesh's colours: they are scaled by 1 - alpha, then red, green and blue are added.
  /// A plain blend from the default to any opaque colour therefore fades the mesh to that colour.
  Color flash{0, 0, 0, 0};
  /// Added after lighting.
  Color emission{0, 0, 0, 1};

  Blend blend = Blend::Opaque;
  bool unlit = false;
  bool vertexColors = true;  ///< Off, the mesh counts as white all over.
  bool twoSided = false;
  bool onTop = false;  ///< Drawn last, and hidden by nothing.
  bool castShadows = true;
  int order = 0;  ///< Among see-through things, lower orders are drawn first.

  /// The colours that make up the surface. Blending all towards one colour turns the mesh into it.
  static constexpr std::array kColorProperties{&Material::color, &Material::flash};

  void Describe(Fields& fields);
};

}  // namespace Engine
