#pragma once

#include <array>

#include "Engine/Scene/Layers.h"

namespace Engine::Physics {

/// Which layers collide, as listed under `collisions` in content/Layers.yaml. Without that entry
/// they all do.
class CollisionMatrix {
 public:
  explicit CollisionMatrix(const Data& layerSettings);

  LayerMask PartnersOf(Layer layer) const { return _partners[layer.number]; }

 private:
  std::array<LayerMask, Layer::kCount> _partners;
};

}  // namespace Engine::Physics
