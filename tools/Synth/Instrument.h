#pragma once

#include <vector>

#include "Synth/Layer.h"

namespace Synth {

/// Layers that sound together.
class Instrument {
 public:
  explicit Instrument(const RecipeNode& layers);

  Signal Play(Note note) const;

 private:
  std::vector<Layer> _layers;
};

}  // namespace Synth
