/*
 * Renders blocks by hand and measures the samples that come out. Steady makes a clip that holds
 * one level, so a change in the output comes from the mixer's merging, summing, limiting or
 * fading. Mix pulls the next block, which is also what moves playback forward.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

using Mode = Mixer::Mode;

Resource<AudioClip> Steady(float level, std::size_t frames = AudioClip::kSampleRate) {
  const auto sample = static_cast<std::int16_t>(level * 32767);
  return std::make_shared<AudioClip>("steady", std::vector(frames * AudioClip::kChannels, sample));
}

std::vector<float> Mix(Mixer& mixer, std::size_t frames = 1024) {
  std::vector<float> output(frames * AudioClip::kChannels);
  mixer.Mix(output);
  return output;
}

TEST(Mixer, FiftyEffectsAtOnceNeitherClipNorLeaveTheMixQuiet) {
  TestEngine engine;
  Mixer mixer;
  const auto paths = Content::I().List("BuildIn/Sounds/SE", AudioClip::kExtension);
  ASSERT_GE(paths.size(), 50u);
  for (const std::string& path : paths) {
    mixer.Start(1, Resources::Load<AudioClip>(path), Mode::OneShot, 1);
  }
  float peak = 0;
  // Playback advances only through Mix, so the loop renders until the last one-shot has run out.
  while (mixer.IsPlaying(1)) {
    for (const float sample : Mix(mixer)) {
      peak = std::max(peak, std::abs(sample));
    }
  }
  EXPECT_NEAR(peak, Limiter::kCeiling, 0.001f);

  // The limiter must have let go again by the end of this block, or 0.5 would come out quieter.
  mixer.Start(1, Steady(0.5f), Mode::OneShot, 1);
  EXPECT_NEAR(Mix(mixer).back(), 0.5f, 0.01f);
}

TEST(Mixer, CopiesOfAClipAreMergedWhenSimultaneousAndLimitedOtherwise) {
  Mixer mixer;
  const auto clip = Steady(0.1f);
  for (int i = 0; i < 50; ++i) {
    mixer.Start(1, clip, Mode::OneShot, 1);
  }
  EXPECT_NEAR(Mix(mixer).back(), 0.1f, 0.001f);

  // These starts lie a block apart, so they add up as separate voices, but only to the cap per
  // clip and not to ten times 0.1.
  for (int i = 0; i < 10; ++i) {
    mixer.Start(1, clip, Mode::OneShot, 1);
    Mix(mixer);
  }
  EXPECT_NEAR(Mix(mixer).back(), 0.1f * Mixer::kOneShotsPerClip, 0.001f);
}

TEST(Mixer, LoopsWithoutAGapAndStopsWithoutAClick) {
  Mixer mixer;
  // 100 frames wrap ten times within the 1024-frame block.
  mixer.Start(1, Steady(0.5f, 100), Mode::Loop, 1);
  EXPECT_THAT(Mix(mixer), testing::Each(testing::FloatNear(0.5f, 0.001f)));

  mixer.Stop(1);
  const auto fade = Mix(mixer);
  EXPECT_GT(fade.front(), 0.49f);
  EXPECT_EQ(fade.back(), 0);
}

TEST(Mixer, AVoiceTurnedDownBeforeItIsHeardStartsSilent) {
  Mixer mixer;
  mixer.Start(1, Steady(0.5f), Mode::Loop, 1);
  mixer.SetGain(1, 0);
  EXPECT_THAT(Mix(mixer), testing::Each(0));
}

}  // namespace
}  // namespace Engine
