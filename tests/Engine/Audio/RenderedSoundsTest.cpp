/*
 * Measures the rendered sound files themselves, so a bad render fails here and not in a player's
 * ears. ClipsIn loads a folder, the decibel helpers reduce samples to a peak or an average level
 * relative to full scale, and ExpectSeamless judges the join of a looping clip.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

using Samples = std::span<const std::int16_t>;

constexpr std::size_t kSecond = AudioClip::kSampleRate * AudioClip::kChannels;
constexpr double kFullScale = 32767;

// Full scale is 0 dB and half of it about -6. Silence gives minus infinity, which passes an upper
// limit and fails a lower one.
double Decibels(double level) { return 20 * std::log10(level / kFullScale); }

double PeakDecibels(Samples samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // Negating happens in int, so a lowest sample of -32768 becomes 32768 without overflow.
  return Decibels(std::max<int>(-lowest, highest));
}

double RmsDecibels(Samples samples) {
  double sum = 0;
  for (const double sample : samples) {
    sum += sample * sample;
  }
  return Decibels(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Samples are interleaved, so a step is taken between neighbouring frames of the same channel.
int LargestStep(Samples samples) {
  int largest = 0;
  for (std::size_t i = AudioClip::kChannels; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - AudioClip::kChannels]));
  }
  return largest;
}

// The jump from the last frame back to the first may be no larger than the steps within the final
// 10 ms, so the limit adapts to how lively the sound is there.
void ExpectSeamless(Samples samples) {
  const Samples ending = samples.last(kSecond / 100);
  for (int side = 0; side < AudioClip::kChannels; ++side) {
    const int step = std::abs(samples[side] - samples.last(AudioClip::kChannels)[side]);
    EXPECT_LE(step, LargestStep(ending)) << "a click at the join";
  }
  EXPECT_GT(RmsDecibels(ending), RmsDecibels(samples) - 18) << "a gap at the join";
}

class RenderedSounds : public EngineTest {
 protected:
  static std::vector<Resource<AudioClip>> ClipsIn(const std::string& folder) {
    std::vector<Resource<AudioClip>> clips;
    for (const std::string& path : Content::I().List("BuildIn/Sounds/" + folder, ".sound")) {
      clips.push_back(Resources::Load<AudioClip>(path));
      if (!clips.back()) throw std::runtime_error(path + " was not rendered");
    }
    return clips;
  }
};

TEST_F(RenderedSounds, EffectsAreAudibleHaveHeadroomAndEndCleanly) {
  const auto clips = ClipsIn("SE");
  ASSERT_FALSE(clips.empty());
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip->Name());
    EXPECT_LT(PeakDecibels(clip->Samples()), -1);
    EXPECT_GT(RmsDecibels(clip->Samples()), -38);
    EXPECT_LT(RmsDecibels(clip->Samples()), -14);
    if (clip->Name().ends_with("_loop")) {
      ExpectSeamless(clip->Samples());
    } else {
      // A one-shot must have died away in its last 5 ms, or cutting off there would click.
      EXPECT_LT(PeakDecibels(clip->Samples().last(kSecond / 200)), -50);
    }
  }
}

TEST_F(RenderedSounds, BattleTracksAreLongEvenAndSeamless) {
  const auto clips = ClipsIn("BGM");
  ASSERT_GE(clips.size(), 4u);
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip->Name());
    const Samples samples = clip->Samples();
    EXPECT_GE(clip->Seconds(), 30);
    EXPECT_LT(PeakDecibels(samples), -1);
    // The two-second windows start a second apart and so overlap; each must lie between -21 and
    // -13 dB.
    for (std::size_t at = 0; at + 2 * kSecond <= samples.size(); at += kSecond) {
      EXPECT_NEAR(RmsDecibels(samples.subspan(at, 2 * kSecond)), -17, 4) << at / kSecond << " s";
    }
    ExpectSeamless(samples);
  }
}

}  // namespace
}  // namespace Engine
