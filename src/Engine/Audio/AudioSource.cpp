/*
 * Steers the voices of one mixer group on behalf of a scene object. Starts go through Audio, which
 * also announces them, while the other calls go directly to its mixer. Volume and mute are merged
 * into a single gain for the group.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/Audio.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
  fields("clip", _clip);
  fields("volume", _volume);
  fields("loop", _isLooping);
  fields("mute", _isMuted);
  fields("playOnWake", _playOnWake);
}

void AudioSource::OnEnable() {
  if (_playOnWake) Play();
}

void AudioSource::OnDisable() {
  // The audio singleton may already be gone when a component is disabled.
  if (Audio::Exists()) Audio::I()._mixer.StopAllButOneShots(_group);
}

void AudioSource::Play() {
  // Unlike one-shots, the source's own clip starts only while the component is active.
  if (!_clip || !IsActiveAndEnabled()) return;
  Audio::I().Start(_group, _clip, _isLooping ? Mixer::Mode::Loop : Mixer::Mode::Once, Gain());
}

void AudioSource::PlayOneShot(const Resource<AudioClip>& clip) {
  if (clip) Audio::I().Start(_group, clip, Mixer::Mode::OneShot, Gain());
}

void AudioSource::Stop() { Audio::I()._mixer.Stop(_group); }
void AudioSource::Pause() { Audio::I()._mixer.SetPaused(_group, true); }
void AudioSource::Resume() { Audio::I()._mixer.SetPaused(_group, false); }
// One-shots count as well, since they share the group.
bool AudioSource::IsPlaying() const { return Audio::I()._mixer.IsPlaying(_group); }

void AudioSource::SetClip(Resource<AudioClip> clip) {
  // Setting the same clip again lets it play on.
  if (clip == _clip) return;
  _clip = std::move(clip);
  Audio::I()._mixer.StopAllButOneShots(_group);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  Audio::I()._mixer.SetGain(_group, Gain());
}

void AudioSource::SetLoop(bool isLooping) {
  _isLooping = isLooping;
  Audio::I()._mixer.SetLooping(_group, isLooping);
}

void AudioSource::SetMute(bool isMuted) {
  _isMuted = isMuted;
  Audio::I()._mixer.SetGain(_group, Gain());
}

}  // namespace Engine
