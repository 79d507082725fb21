#pragma once

#include <optional>
#include <vector>

#include "Synth/RecipeNode.h"

namespace Synth {

/// Notes on a grid of steps.
struct Pattern {
  struct Event {
    int step;
    int length;
    /// Semitones from A4; none for a drum hit.
    std::optional<int> key;
    float gain;
  };

  std::vector<Event> events;
  int length = 0;

  /// Reads steps such as "C4 - . E4+G4 | x o".
  static Pattern Parse(const RecipeNode& node, int stepsPerBar);
  /// Joins a track's `patterns` in the order of its `play`, such as "verse*2 verse+5 rest*4".
  static Pattern Arrange(const RecipeNode& track, int stepsPerBar);

  void Append(const Pattern& other, int transposition);
};

}  // namespace Synth
