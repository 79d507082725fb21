#pragma once

#include <optional>

#include "Synth/RecipeNode.h"
#include "Synth/Signal.h"

namespace Synth {

/// Distortion, echo and reverberation, applied in that order to a layer, a track or a whole sound.
class Effects {
 public:
  /// Reads the fields `drive`, `echo` and `reverb` of whatever the effects belong to.
  explicit Effects(const RecipeNode& owner);

  /// Lengthens the signal by the tails that it adds.
  void Apply(Signal& signal) const;

 private:
  struct Echo {
    float time;
    float feedback;
    float mix;
  };
  struct Reverb {
    float time;
    float mix;
  };

  void Distort(Signal& signal) const;
  void AddEcho(Signal& signal) const;
  void AddReverb(Signal& signal) const;

  float _drive;
  std::optional<Echo> _echo;
  std::optional<Reverb> _reverb;
};

}  // namespace Synth
