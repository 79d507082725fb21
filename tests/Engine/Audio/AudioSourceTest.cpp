/*
 * Checks when an AudioSource counts as playing, with and without an audio device, and what Audio
 * reports of each sound. Without a device the tests move time themselves with Advance; with SDL's
 * dummy driver they wait for real playback.
 */
#include <SDL.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  // The hint holds for the whole process, so it would otherwise carry over into later tests.
  ~AudioSourceTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  static void UseDriver(const char* name) {
    // Override priority makes the choice win over an environment variable for the same hint.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
  }

  /// Its clip lasts two seconds.
  Ref<AudioSource> SpawnPlaying() {
    return Spawn(
               "components: {AudioSource: {clip: BuildIn/Sounds/SE/flame_loop, playOnWake: true}}")
        ->GetComponent<AudioSource>();
  }
};

TEST_F(AudioSourceTest, WithoutADeviceAClipRunsOnRealTimeAndWaitsWhilePaused) {
  UseDriver("none");
  EXPECT_FALSE(Audio::I().OpenDevice());
  // Game time stands still from here, so only real time can end the clip.
  Time::SetScale(0);
  const auto source = SpawnPlaying();
  Advance(1);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  Advance(5);
  source->Resume();
  // Pausing adds nothing: 1 + 0.9 is just short of the clip's 2 seconds, and another 0.2 passes
  // its end.
  Advance(0.9);
  EXPECT_TRUE(source->IsPlaying());
  Advance(0.2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingEndsALoopButNotAOneShot) {
  const auto source = SpawnPlaying();
  source->SetLoop(true);
  Advance(5);
  EXPECT_TRUE(source->IsPlaying());
  source->PlayOneShot(source->Clip());
  source->GetObject().SetActive(false);
  Advance(1);
  // Only the one-shot is left, and it ends 2 seconds after its start.
  EXPECT_TRUE(source->IsPlaying());
  Advance(1.1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ReportsWhatIsPlayedAndHowLoud) {
  // The play on waking comes before the subscription, so it is not in the list. The null one-shot
  // adds nothing either, and a muted play is reported with volume 0.
  const auto source = SpawnPlaying();
  std::vector<float> volumes;
  Audio::I().OnPlayed().Subscribe(
      scope, [&](const Audio::Played& played) { volumes.push_back(played.volume); });
  source->SetVolume(0.5f);
  source->PlayOneShot(nullptr);
  source->Play();
  Audio::I().SetMute(true);
  source->Play();
  EXPECT_THAT(volumes, testing::ElementsAre(0.5f, 0));
}

TEST_F(AudioSourceTest, AnOpenDeviceConsumesTheSound) {
  UseDriver("dummy");
  ASSERT_TRUE(Audio::I().OpenDevice());
  const auto source = Spawn("components: {AudioSource: {}}")->GetComponent<AudioSource>();
  source->PlayOneShot(Resources::Load<AudioClip>("BuildIn/Sounds/SE/gate"));
  EXPECT_TRUE(source->IsPlaying());
  // At 10 ms a try, this gives up after about 30 seconds instead of hanging.
  for (int tries = 0; tries < 3000 && source->IsPlaying(); ++tries) {
    SDL_Delay(10);
  }
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Engine
