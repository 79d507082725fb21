#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays one clip of its own and any number of one-shots, on real time and without position.
/// When it is disabled or destroyed its clip stops, while its one-shots ring out.
class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Starts the source's clip from its beginning. Without a clip it does nothing.
  void Play();
  /// Plays `clip` once, on top of whatever is playing. A missing clip is ignored.
  void PlayOneShot(const Resource<AudioClip>& clip);
  /// These three, like volume and mute, also act on the one-shots.
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;

  const Resource<AudioClip>& Clip() const { return _clip; }
  /// Another clip stops the one that was playing.
  void SetClip(Resource<AudioClip> clip);
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  void SetLoop(bool isLooping);
  bool IsMuted() const { return _isMuted; }
  void SetMute(bool isMuted);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float Gain() const { return _isMuted ? 0 : _volume; }

  Resource<AudioClip> _clip;
  float _volume = 1;
  bool _isLooping = false;
  bool _isMuted = false;
  bool _playOnWake = false;
  Mixer::Group _group = Mixer::NewGroup();
};

}  // namespace Engine
