#pragma once

#include <optional>

#include "Synth/RecipeNode.h"
#include "Synth/Signal.h"

namespace Synth {

/// The musical side of a recipe: tracks that play patterns on instruments, at one tempo.
class Score {
 public:
  explicit Score(const RecipeNode& recipe);

  /// The length of the loop; none when the recipe gives no `bars` and so plays once.
  std::optional<float> LoopSeconds() const;
  Signal Render() const;

 private:
  RecipeNode FindInstrument(const RecipeNode& name) const;
  Signal RenderTrack(const RecipeNode& track) const;

  RecipeNode _recipe;
  double _barSeconds;
  int _bars;
};

}  // namespace Synth
