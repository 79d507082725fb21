/*
 * Drives one source for effects and one for music, and starts neither while the player's sound
 * switch is off. Music volume is the set volume times a fade level; fades share one tween that
 * moves only the level, and a new fade replaces the old one. The clip on the music source also
 * marks which track is on, so stopping clears it.
 */
#include "Shared/Utility/QMAudioManager.h"

#include <filesystem>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/Widgets/Button.h"
#include "Shared/Service/PlayerService.h"

namespace Ravelin {
namespace {

bool IsSoundOn() { return PlayerService::I().Sound(); }

Resource<AudioClip> LoadClip(const std::string& folder, const std::string& name,
                             LoadType loadType) {
  return QMResource::LoadAudioClip(folder + "/" + name, loadType);
}

}  // namespace

REGISTER_COMPONENT(QMAudioManager);

void QMAudioManager::Describe(Fields& fields) {
  QMSceneSingleton::Describe(fields);
  fields("SESource", _seSource);
  fields("BgmSource", _bgmSource);
  fields("_buttonSound", _buttonSound);
}

void QMAudioManager::OnWake() {
  QMSceneSingleton::OnWake();
  // Polled, so turning the sound switch mutes or unmutes running music without a call to this
  // class.
  EveryFrame([this] { ApplyMute(); });
  Button::OnAnyClick().Subscribe(this, [this](const Ref<Button>&) { PlaySE(_buttonSound); });
}

void QMAudioManager::PlaySE(const std::string& seName, bool isLoop) {
  if (!IsSoundOn()) return;
  const auto clip = LoadClip(ResourcesData::SE, seName, LoadType::BuildIn);
  _seSource->SetClip(clip);
  _seSource->SetVolume(_seVolume);
  _seSource->SetLoop(isLoop);
  _seSource->PlayOneShot(clip);
}

void QMAudioManager::StopSE() { _seSource->Stop(); }

void QMAudioManager::SetSEVolume(float volume) {
  _seVolume = volume;
  _seSource->SetVolume(volume);
}

bool QMAudioManager::PlayBGM(const std::string& name, bool isLoop, LoadType loadType) {
  if (!IsSoundOn()) return false;
  const auto& current = _bgmSource->Clip();
  if (current && current->Name() == std::filesystem::path(name).filename()) return false;

  _bgmSource->SetClip(LoadClip(ResourcesData::BGM, name, loadType));
  _bgmSource->SetLoop(isLoop);
  // A finished fade-out leaves the level at 0, which would make this track silent.
  SetFadeLevel(1);
  _bgmSource->Play();
  return true;
}

void QMAudioManager::StopBGM() {
  _bgmSource->Stop();
  _bgmSource->SetClip(nullptr);
}

void QMAudioManager::PauseBGM() { _bgmSource->Pause(); }
void QMAudioManager::UnPauseBGM() { _bgmSource->Resume(); }
bool QMAudioManager::IsBGMPlaying() const { return _bgmSource->IsPlaying(); }

void QMAudioManager::SetBgmVolume(float volume) {
  _bgmVolume = volume;
  const bool isFading = _bgmFadeProcess && _bgmFadeProcess->IsActive();
  // A fade under way keeps its level: volume 0.5 at level 0.4 gives 0.2 at once.
  SetFadeLevel(isFading ? _fadeLevel : 1);
}

bool QMAudioManager::SetBGMMute(bool isMute) {
  _isBGMMute = isMute;
  ApplyMute();
  return isMute;
}

void QMAudioManager::FadeInBGM(const std::string& path, float time, bool isLoop,
                               LoadType loadType) {
  if (!IsSoundOn()) return;
  // Without a clip PlayBGM cannot take the same track for running, so it starts afresh.
  if (_bgmFadeProcess) _bgmSource->SetClip(nullptr);
  PlayBGM(path, isLoop, loadType);
  // Must follow PlayBGM, which sets the level to 1.
  SetFadeLevel(0);
  FadeTo(1, time);
}

void QMAudioManager::FadeOutBGM(float time) {
  FadeTo(0, time).OnComplete([this] { StopBGM(); });
}

void QMAudioManager::CrossFadeBGM(const std::string& path, float outTime, float inTime, bool isLoop,
                                  LoadType loadType) {
  if (!IsSoundOn()) return;
  // Captures copies, as the caller's path may be gone when the fade-out ends. The new track starts
  // only then.
  FadeTo(0, outTime).OnComplete([=, this] {
    StopBGM();
    FadeInBGM(path, inTime, isLoop, loadType);
  });
}

Tween QMAudioManager::FadeTo(float level, float time) {
  // Two live tweens would both write the level. The new one starts from the present level, so
  // nothing jumps.
  if (_bgmFadeProcess) _bgmFadeProcess->Kill();
  _bgmFadeProcess =
      Tween::Value(this, _fadeLevel, level, time, [this](float now) { SetFadeLevel(now); });
  return *_bgmFadeProcess;
}

void QMAudioManager::SetFadeLevel(float level) {
  _fadeLevel = level;
  ApplyMute();
  _bgmSource->SetVolume(_bgmVolume * level);
}

void QMAudioManager::ApplyMute() { _bgmSource->SetMute(_isBGMMute || !IsSoundOn()); }

}  // namespace Ravelin
