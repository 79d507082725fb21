#pragma once

#include <optional>
#include <vector>

#include "Synth/Effects.h"
#include "Synth/Envelope.h"
#include "Synth/Filter.h"
#include "Synth/Oscillator.h"
#include "Synth/Sweep.h"

namespace Synth {

/// What an instrument is asked to play.
struct Note {
  /// Multiplies each layer's pitch, so at 1 (a drum, an effect) the pitches are in hertz.
  float frequency = 1;
  /// Seconds until the release.
  float held = 0;

  auto operator<=>(const Note&) const = default;
};

/// One strand of a sound: a waveform that is modulated, filtered, shaped and perhaps repeated.
class Layer {
 public:
  Layer(const RecipeNode& node, unsigned seed);

  void Play(Note note, Signal& into) const;

 private:
  struct Wobble {
    float rate = 0;
    float depth = 0;

    static Wobble Read(const std::optional<RecipeNode>& node, Range depthRange);
    float At(float time) const;
  };
  struct FrequencyModulation {
    float ratio;
    Sweep depth;
  };
  struct SweptFilter {
    Filter::Pass pass;
    Sweep frequency;
    float resonance;

    void Apply(std::vector<float>& samples) const;
  };
  struct Repeat {
    int count = 1;
    float every = 0;
    float semitones = 0;
    float decibels = 0;
  };

  void ReadFilters(const RecipeNode& node);
  Signal RenderStrike(Note note, unsigned seed) const;
  std::vector<float> Oscillate(Note note, Oscillator oscillator) const;
  void Shape(std::vector<float>& samples, Note note) const;

  unsigned _seed;
  Wave _wave;
  Sweep _pitch{1};
  std::optional<FrequencyModulation> _fm;
  Wobble _vibrato;
  Wobble _tremolo;
  float _detune;
  std::vector<SweptFilter> _filters;
  std::vector<SweptFilter> _formants;
  Envelope _envelope;
  Effects _effects;
  Repeat _repeat;
  float _start;
  float _level;
  float _pan;
};

}  // namespace Synth
