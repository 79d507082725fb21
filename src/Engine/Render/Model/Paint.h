#pragma once

#include <optional>

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Model/Dice.h"

namespace Engine {

class ModelEntry;
class Palette;
class Solid;

/// How the shapes of a model are coloured and shaded.
struct Paint {
  struct Blotch {
    Color color;
    float size;
  };

  /// Changes what the entry has keys for, and keeps the rest as inherited.
  void Read(ModelEntry& entry, const Palette& palette);

  /// `up` is the model's, in the solid's own space.
  Mesh Apply(const Solid& solid, const Vec3& up, Dice dice) const;

  Color low{1, 1, 1, 1};
  Color high{1, 1, 1, 1};
  std::optional<Color> top;
  std::optional<Blotch> blotch;
  float mottle = 0;
  float glow = 0;
  float tint = 1;
  bool smooth = false;
};

}  // namespace Engine
