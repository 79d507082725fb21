/*
 * Mixes a recipe's tracks into one stereo signal. Each track's pattern is arranged in steps,
 * repeated to the loop's length if the recipe sets one, played note by note on its instrument and
 * run through its effects. Only then is its loudness measured, so that the level sets how loud the
 * finished track is.
 */
#include "Synth/Score.h"

#include <fmt/format.h>

#include <map>

#include "Synth/Instrument.h"
#include "Synth/Pattern.h"

namespace Synth {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr double kSecondsPerMinute = 60;
constexpr float kA4 = 440;
/// Notes are let go a little early, so that repeated ones are heard apart.
constexpr double kGapSteps = 0.15;

// The zero test comes first, as it guards both the remainder and the loop. With 64 steps to fill,
// a pattern of 32 goes in twice, while one of 48 fails.
Pattern RepeatToFill(const Pattern& pattern, int steps, const RecipeNode& track) {
  if (pattern.length == 0 || steps % pattern.length != 0) {
    track.Fail(fmt::format("{} steps do not fill a loop of {} evenly", pattern.length, steps));
  }
  Pattern filled;
  while (filled.length < steps) {
    filled.Append(pattern, 0);
  }
  return filled;
}

Signal Perform(const Pattern& pattern, const Instrument& instrument, double stepSeconds) {
  std::map<Note, Signal> rendered;
  Signal signal;
  for (const Pattern::Event& event : pattern.events) {
    // At tempo 120 with 16 steps a bar, a step lasts 0.125 seconds, so a one-step note is held for
    // 0.85 * 0.125 = 0.106.
    const Note note{event.key ? kA4 * SemitonesToRatio(static_cast<float>(*event.key)) : 1,
                    static_cast<float>((event.length - kGapSteps) * stepSeconds)};
    // Gain stays out of the lookup, so loud and soft strikes of one note share a rendering.
    const auto [entry, isNew] = rendered.try_emplace(note);
    if (isNew) entry->second = instrument.Play(note);
    signal.Add(entry->second, ToFrames(event.step * stepSeconds), event.gain);
  }
  return signal;
}

}  // namespace

// Written bars start at 1, which leaves 0 to mean that there is no loop.
Score::Score(const RecipeNode& recipe)
    : _recipe(recipe),
      _barSeconds(kBeatsPerBar * kSecondsPerMinute / recipe.Require("tempo").Number({30, 400})),
      _bars(static_cast<int>(recipe.Number("bars", {1, 128}, 0))) {}

std::optional<float> Score::LoopSeconds() const {
  if (_bars == 0) return std::nullopt;
  return static_cast<float>(_bars * _barSeconds);
}

Signal Score::Render() const {
  Signal mix;
  for (const RecipeNode& track : _recipe.Require("tracks").Items()) {
    const Signal signal = RenderTrack(track);
    const float loudness = signal.Loudness();
    // Silence has to stop here, before the division by loudness.
    if (loudness == 0) track.Fail("the track is silent");
    const float gain = ToGain(track.Number("level", kDecibels, 0)) / loudness;
    mix.Add(signal, 0, gain, track.Number("pan", kPan, 0));
  }
  return mix;
}

RecipeNode Score::FindInstrument(const RecipeNode& name) const {
  const std::string band = _recipe.Require("band").Text() + ".band";
  const auto layers = RecipeNode::Load(_recipe.File().parent_path() / band).Find(name.Text());
  // Blames the line that names the instrument, not the band file.
  if (!layers) name.Fail(fmt::format("no instrument '{}' in {}", name.Text(), band));
  return *layers;
}

Signal Score::RenderTrack(const RecipeNode& track) const {
  track.Allow(
      {"instrument", "steps", "patterns", "play", "level", "pan", "drive", "echo", "reverb"});
  const int stepsPerBar = static_cast<int>(track.Number("steps", {1, 64}, 16));
  Pattern pattern = Pattern::Arrange(track, stepsPerBar);
  if (_bars > 0) pattern = RepeatToFill(pattern, _bars * stepsPerBar, track);

  const Instrument instrument(FindInstrument(track.Require("instrument")));
  Signal signal = Perform(pattern, instrument, _barSeconds / stepsPerBar);
  Effects(track).Apply(signal);
  return signal;
}

}  // namespace Synth
