#include "Synth/Instrument.h"

namespace Synth {

Instrument::Instrument(const RecipeNode& layers) {
  // Far enough apart that no repeat of one layer gets the noise of another.
  constexpr unsigned kSeedsPerLayer = 1000;
  unsigned seed = 0;
  for (const RecipeNode& layer : layers.Items()) {
    seed += kSeedsPerLayer;
    _layers.emplace_back(layer, seed);
  }
}

Signal Instrument::Play(Note note) const {
  Signal signal;
  for (const Layer& layer : _layers) {
    layer.Play(note, signal);
  }
  return signal;
}

}  // namespace Synth
