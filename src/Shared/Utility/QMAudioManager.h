#pragma once

#include <optional>
#include <string>

#include "Engine/Tween/Tween.h"
#include "Shared/Prelude.h"
#include "Shared/Utility/Global/GlobalParameter.h"
#include "Shared/Utility/QMResource.h"
#include "Shared/Utility/QMSceneSingleton.h"

namespace Engine {
class AudioSource;
}

namespace Ravelin {

/// Plays music and effects by name, and the click of every button. While the player's sound switch
/// is off nothing starts, and music that is under way is muted.
class QMAudioManager : public QMSceneSingleton<QMAudioManager> {
 public:
  void Describe(Fields& fields) override;

  /// Plays once, on top of other effects; `isLoop` only sets the source's flag.
  void PlaySE(const std::string& seName, bool isLoop = false);
  void StopSE();
  void SetSEVolume(float volume);
  float SeVolume() const { return _seVolume; }
  const Ref<AudioSource>& SESource() const { return _seSource; }

  /// False when sound is off, or when that track is on already and so is left alone.
  bool PlayBGM(const std::string& name, bool isLoop, LoadType loadType = LoadType::BuildIn);
  void StopBGM();
  void PauseBGM();
  void UnPauseBGM();
  bool IsBGMPlaying() const;
  void SetBgmVolume(float volume);
  float BgmVolume() const { return _bgmVolume; }
  bool SetBGMMute(bool isMute);
  const Ref<AudioSource>& BgmSource() const { return _bgmSource; }

  void FadeInBGM(const std::string& path, float time, bool isLoop,
                 LoadType loadType = LoadType::BuildIn);
  void FadeOutBGM(float time);
  void CrossFadeBGM(const std::string& path, float outTime, float inTime, bool isLoop,
                    LoadType loadType = LoadType::BuildIn);

 protected:
  void OnWake() override;

 private:
  Tween FadeTo(float level, float time);
  void SetFadeLevel(float level);
  void ApplyMute();

  Ref<AudioSource> _seSource;
  Ref<AudioSource> _bgmSource;
  std::string _buttonSound;
  float _seVolume = GlobalParameter::SeVolume;
  float _bgmVolume = GlobalParameter::BgmVolume;
  /// Fades move this share of the volume, so that they never undo a volume set meanwhile.
  float _fadeLevel = 1;
  std::optional<Tween> _bgmFadeProcess;
  bool _isBGMMute = false;
};

}  // namespace Ravelin
