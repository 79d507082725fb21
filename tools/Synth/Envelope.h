#pragma once

#include "Synth/RecipeNode.h"

namespace Synth {

/// How a layer's level moves: it rises, holds, decays to its sustain and is released.
class Envelope {
 public:
  /// Reads the envelope's fields from those of a layer.
  explicit Envelope(const RecipeNode& layer);

  /// How long a note that is held for `held` seconds sounds. Without sustain it just dies away.
  float Length(float held) const;
  float At(float time, float held) const;

 private:
  float _attack;
  float _hold;
  float _decay;
  float _sustain;
  float _release;
};

}  // namespace Synth
