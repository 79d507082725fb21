#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "Engine/Audio/Limiter.h"

namespace Engine {

class AudioClip;

/// Adds up the sounds that are playing. It is the only thing that the device's thread touches.
class Mixer {
 public:
  /// Names the voices that are steered together: those of one source.
  using Group = unsigned;
  /// One-shots of a clip beyond this many push out the oldest.
  static constexpr int kOneShotsPerClip = 4;

  enum class Mode { OneShot, Once, Loop };

  static Group NewGroup();

  /// Starts a voice. A group has any number of one-shots, but only one voice of the other modes.
  void Start(Group group, std::shared_ptr<const AudioClip> clip, Mode mode, float gain);
  void Stop(Group group);
  /// Stops the group's voice and lets its one-shots ring out.
  void StopAllButOneShots(Group group);
  void SetPaused(Group group, bool isPaused);
  void SetLooping(Group group, bool isLooping);
  void SetGain(Group group, float gain);
  void SetMasterGain(float gain);
  bool IsPlaying(Group group) const;

  /// Fills `output` with the next interleaved stereo samples.
  void Mix(std::span<float> output);
  /// Lets time pass as `Mix` would, without the work.
  void Skip(std::size_t frames);

 private:
  struct Voice {
    Group group;
    std::shared_ptr<const AudioClip> clip;
    Mode mode;
    float gain;
    /// Trails the wanted gain, because a jump would be heard as a click.
    float heardGain;
    std::size_t frame = 0;
    bool isPaused = false;
    bool isStopped = false;

    void Advance(std::size_t frames);
    bool HasEnded() const;
    void MixInto(std::span<float> output, float masterGain);
  };

  /// False when the clip has only just been started, so that another voice would merely be louder.
  bool MakeRoomForOneShot(const AudioClip& clip, float gain);
  template <class Change>
  void ChangeGroup(Group group, Change change);

  mutable std::mutex _mutex;
  std::vector<Voice> _voices;
  Limiter _limiter;
  float _masterGain = 1;
};

}  // namespace Engine
