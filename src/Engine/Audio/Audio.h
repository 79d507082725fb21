#pragma once

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Reactive/Subject.h"

namespace Engine {

/// The sound output. Until a device is opened it is silent, but sounds start and end all the same.
/// It also falls silent while the application is in the background.
class Audio : public Singleton<Audio> {
 public:
  /// A source was told to play a clip. `volume` is what comes of all volumes and mute flags.
  struct Played {
    const AudioClip& clip;
    float volume;
  };

  Audio();
  ~Audio() override;

  /// False when the machine has no sound device.
  bool OpenDevice();

  /// Silences every source, for when something else, such as an advert, has the floor.
  void SetMute(bool isMuted);
  bool IsMuted() const { return _isMuted; }

  const Subject<Played>& OnPlayed() const { return _onPlayed; }

 private:
  friend class AudioSource;

  float MasterGain() const;
  void Start(Mixer::Group group, const std::shared_ptr<const AudioClip>& clip, Mixer::Mode mode,
             float gain);

  Mixer _mixer;
  Subject<Played> _onPlayed;
  Subscription _silentPlayback;
  bool _isMuted = false;
  bool _isDeviceOpen = false;
};

}  // namespace Engine
