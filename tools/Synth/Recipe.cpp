/*
 * Builds the whole sound of a recipe and masters it. Tracks and layers are mixed first, then come
 * the effects, the rumble filter, the loudness and the rounding of peaks. A looping sound has its
 * tail folded back to the start, while any other is trimmed and faded out.
 */
#include "Synth/Recipe.h"

#include <algorithm>
#include <cmath>

#include "Synth/Instrument.h"
#include "Synth/Score.h"

namespace Synth {
namespace {

constexpr float kRumble = 28;
constexpr float kKnee = 0.55f;
constexpr float kCeiling = 0.89f;
constexpr float kInaudible = 0.002f;
constexpr double kFadeOutSeconds = 0.01;

void RemoveRumble(Signal& signal) {
  // The filter rings on a little after the sound.
  signal.Resize(signal.Size() + ToFrames(2 / kRumble));
  for (auto& channel : signal.channels) {
    Filter lowCut(Filter::Pass::High, kRumble);
    for (float& sample : channel) {
      sample = lowCut.Process(sample);
    }
  }
}

/// Lays whatever rings past the end over the start, just where it would sound on a second pass.
void FoldIntoLoop(Signal& signal, std::size_t length) {
  for (auto& channel : signal.channels) {
    for (std::size_t i = length; i < channel.size(); ++i) {
      // The remainder lets a tail longer than the loop wrap several times: with a length of 100,
      // frame 250 lands on 50.
      channel[i % length] += channel[i];
    }
  }
  signal.Resize(length);
}

/// Works on each sample alone, so it cannot disturb the join of a loop.
void RoundOffPeaks(Signal& signal) {
  constexpr float kRoom = kCeiling - kKnee;
  for (auto& channel : signal.channels) {
    for (float& sample : channel) {
      const float excess = std::abs(sample) - kKnee;
      // The curve leaves the knee with a slope of 1, so there is no corner, and approaches the
      // ceiling: 1.0 becomes about 0.845.
      if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
    }
  }
}

void TrimTail(Signal& signal) {
  const auto isAudible = [&](std::size_t frame) {
    return std::ranges::any_of(
        signal.channels, [&](const auto& side) { return std::abs(side[frame]) > kInaudible; });
  };
  std::size_t end = signal.Size();
  while (end > 0 && !isAudible(end - 1)) {
    --end;
  }
  const std::size_t fade = ToFrames(kFadeOutSeconds);
  signal.Resize(end + fade);
  for (auto& channel : signal.channels) {
    for (std::size_t i = 0; i < fade; ++i) {
      // The last factor is exactly 0, so the sound ends without a click.
      channel[end + i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
    }
  }
}

}  // namespace

Signal RenderRecipe(const std::filesystem::path& file) {
  const RecipeNode recipe = RecipeNode::Load(file);
  recipe.Allow(
      {"loudness", "layers", "loop", "band", "tempo", "bars", "tracks", "drive", "echo", "reverb"});
  float loopSeconds = recipe.Number("loop", {0.1f, kSeconds.max}, 0);
  Signal signal;
  if (recipe.Find("tracks")) {
    const Score score(recipe);
    signal = score.Render();
    // A loop length given by the score takes precedence over the `loop` field.
    loopSeconds = score.LoopSeconds().value_or(loopSeconds);
  }
  if (const auto layers = recipe.Find("layers")) {
    signal.Add(Instrument(*layers).Play({.held = loopSeconds}), 0, 1);
  }
  // Silence must stop here, as its loudness could not be scaled to the target.
  if (signal.Peak() == 0) recipe.Fail("the recipe is silent; give it layers or tracks");

  Effects(recipe).Apply(signal);
  RemoveRumble(signal);
  // Folding waits for the effects and the filter so that their tails wrap too, and precedes the
  // scaling because it changes the loudness.
  if (loopSeconds > 0) FoldIntoLoop(signal, ToFrames(loopSeconds));
  signal.Scale(ToGain(recipe.Require("loudness").Number(kDecibels)) / signal.Loudness());
  RoundOffPeaks(signal);
  if (loopSeconds == 0) TrimTail(signal);
  return signal;
}

}  // namespace Synth
