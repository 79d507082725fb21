/*
 * Checks music, sound effects and vibration against the player's settings, on a running app
 * without a scene. The tests listen to the engine's own notice of each started clip, so the list
 * in played shows what really began and in what order. For music they also read the volume that
 * can be heard, because a fade, the volume setting and the sound switch all act on the same
 * source. Time passes only through the app's Wait and Step.
 */
#include <SDL_events.h>
#include <gmock/gmock.h>

#include "Common/SoundEffect.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Input/Input.h"
#include "Engine/Support/TempFolder.h"
#include "Platform/Sandbox/Sandboxes.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Utility/AdvancedSound.h"
#include "Shared/Utility/QMAudioManager.h"
#include "Shared/Utility/QMVibrateManager.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QMAudioManagerTest : public testing::Test {
 protected:
  // The order matters: the player's settings need the database, and the audio manager is made once
  // they are there. ASSERT_TRUE returns from its function, which a constructor would not allow, so
  // this is done in SetUp.
  void SetUp() override {
    scope.Run(DBModel::I().Init());
    ASSERT_TRUE(app.WaitUntil([] { return DBModel::I().IsInitialize(); }));
    PlayerService::I().Init();
    audio = Instantiate<QMAudioManager>(Template::Load("Prefabs/Managers/AudioManager"));
    music = audio->BgmSource();
    Audio::I().OnPlayed().Subscribe(
        scope, [this](const Audio::Played& sound) { played.push_back(sound.clip.Name()); });
  }

  // Each call writes over the same file, so the text given last is the one on disk.
  Ref<SceneObject> Spawn(std::string_view yaml) {
    content.Write("Spawned.yaml", yaml);
    Content::I().AddOverlay(content.Path());
    return Instantiate(Template::Load("Spawned"));
  }

  // Gives 0 for music that is stopped or muted, whatever volume its source still has.
  float HeardMusic() const { return music->IsPlaying() && !music->IsMuted() ? music->Volume() : 0; }

  // Members are destroyed from the last to the first: the references and subscriptions go before
  // the app, and the folder of spawned content outlasts it.
  TempFolder content;
  TestApp app{TestApp::kNoScene};
  Scope scope;
  Ref<QMAudioManager> audio;
  Ref<AudioSource> music;
  std::vector<std::string> played;
};

TEST_F(QMAudioManagerTest, NothingStartsWhileSoundIsOff) {
  const auto playAll = [&] {
    audio->PlaySE("gate");
    // An unknown name and, below, an empty list of clips must pass quietly; neither appears in the
    // list of the second round.
    audio->PlaySE("no_such_sound");
    AdvancedSound::PlayRandomSound(audio->SESource(), {}, false);
    AdvancedSound::PlayRandomSound(audio->SESource(), {QMResource::LoadAudioClip("Sounds/SE/heal")},
                                   false);
    audio->PlayBGM("battle_01", true);
    audio->FadeInBGM("battle_02", 1, true);
    audio->CrossFadeBGM("battle_03", 1, 1, true);
    // Long enough for the cross-fade, which starts its track only after one second of fading out.
    app.Wait(3);
  };
  PlayerService::I().SwitchEnableSound();
  playAll();
  EXPECT_THAT(played, IsEmpty());

  PlayerService::I().SwitchEnableSound();
  playAll();
  // Each sound appears once, so the calls made while sound was off were dropped and not kept for
  // later.
  EXPECT_THAT(played, ElementsAre("gate", "heal", "battle_01", "battle_02", "battle_03"));
}

TEST_F(QMAudioManagerTest, TheTrackThatIsOnIsLeftAloneUntilStopped) {
  EXPECT_TRUE(audio->PlayBGM("battle_01", true));
  EXPECT_FALSE(audio->PlayBGM("battle_01", true));
  app.Wait(60);
  EXPECT_TRUE(audio->IsBGMPlaying());
  audio->FadeOutBGM(1);
  app.Wait(1.1);
  EXPECT_FALSE(audio->IsBGMPlaying());
  // The finished fade has stopped the track, so the same name is accepted again, and at the full
  // 0.25 rather than at the volume where the fade ended.
  EXPECT_TRUE(audio->PlayBGM("battle_01", true));
  EXPECT_EQ(HeardMusic(), 0.25f);
}

TEST_F(QMAudioManagerTest, ACrossFadeGoesThroughSilenceAndReplacesAnEarlierOne) {
  audio->PlayBGM("battle_01", true);
  audio->CrossFadeBGM("battle_02", 1, 1, true);
  app.Wait(0.5);
  // Starts a new second of fading out, so battle_03 is due 1.5 seconds after the first call. The
  // replaced fade would have started battle_02 at 1 second, within the wait below.
  audio->CrossFadeBGM("battle_03", 1, 1, true);
  app.Wait(0.95);
  EXPECT_THAT(played, ElementsAre("battle_01"));
  EXPECT_LT(HeardMusic(), 0.01f);
  app.Wait(0.15);
  EXPECT_THAT(played, ElementsAre("battle_01", "battle_03"));
  EXPECT_LT(HeardMusic(), 0.1f);
  app.Wait(1);
  EXPECT_EQ(HeardMusic(), 0.25f);
}

TEST_F(QMAudioManagerTest, NoVolumeChangeOrFadeMakesMusicAudibleWhileSoundIsOff) {
  audio->FadeInBGM("battle_01", 1, true);
  app.Wait(0.5);
  PlayerService::I().SwitchEnableSound();
  // The fade runs to its end while sound is off, so its last step must not make the music heard.
  app.Wait(1);
  EXPECT_EQ(HeardMusic(), 0);
  PlayerService::I().SetBgmVolume(0.5f);
  audio->SetBGMMute(false);
  EXPECT_EQ(HeardMusic(), 0);

  PlayerService::I().SwitchEnableSound();
  app.Step();
  // The volume chosen while sound was off takes effect now, and the music has been running on.
  EXPECT_EQ(HeardMusic(), 0.5f);
}

TEST_F(QMAudioManagerTest, AFadeDoesNotUndoAVolumeSetMeanwhile) {
  audio->FadeInBGM("battle_01", 1, true);
  app.Wait(0.5);
  audio->SetBgmVolume(0);
  // The fade would have ended half a second into this wait, at the old volume.
  app.Wait(1);
  EXPECT_EQ(HeardMusic(), 0);
}

TEST_F(QMAudioManagerTest, ASoundEffectPlaysAtEachEnablingOrWhenAsked) {
  const auto object = Spawn(R"(
components:
  SoundEffect: {_name: gate, _playOnEnable: false}
children:
  Burst:
    components:
      SoundEffect: {_name: warp}
)");
  object->SetActive(false);
  object->SetActive(true);
  object->GetComponent<SoundEffect>()->Play();
  // The child plays on spawning and again when its parent is switched back on. The parent's own
  // sound is held back both times and comes only from the call to Play.
  EXPECT_THAT(played, ElementsAre("warp", "warp", "gate"));
}

TEST_F(QMAudioManagerTest, AnyButtonClicks) {
  Spawn(R"(
components:
  Canvas:
children:
  Go:
    components:
      RectTransform: {anchor: stretch}
      Image:
      Button:
)");
  // A frame passes before the click so that the new button is laid out over the whole canvas,
  // where 100, 100 hits it.
  app.Step();
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    Input::I().Queue({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}});
    app.Step();
  }
  // Press and release together make one sound, though the object has no SoundEffect of its own.
  EXPECT_THAT(played, ElementsAre("button"));
}

TEST_F(QMAudioManagerTest, VibrationHasASwitchOfItsOwn) {
  const auto manager =
      Instantiate<QMVibrateManager>(Template::Load("Prefabs/Managers/VibrateManager"));
  PlayerService::I().SwitchEnableSound();
  manager->PlayVibrate(VibrateType::None);
  manager->PlayVibrate(VibrateType::Heavy);
  PlayerService::I().SwitchEnableVibe();
  manager->PlayVibrate(VibrateType::Heavy);
  // The single pulse is the Heavy one sent while sound was off: None gives no pulse, and the last
  // call comes after vibration was switched off.
  EXPECT_EQ(app.Sandbox().haptics.Pulses(), 1);
}

}  // namespace
}  // namespace Ravelin
