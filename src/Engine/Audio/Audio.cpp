/*
 * Connects the mixer to the sound device and keeps sounds advancing without one. Until OpenDevice
 * succeeds, a callback in each frame skips the mixer ahead by real time; afterwards the device's
 * callback pulls the samples. Mute and background state both act through the mixer's master gain.
 */
#include "Engine/Audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

// At 44100 frames a second this is about 23 ms of sound.
constexpr int kDeviceBufferFrames = 1024;
/// The library then converts to whatever the hardware wants.
constexpr int kAllowNoFormatChange = 0;

void FeedDevice(void* mixer, Uint8* bytes, int size) {
  // The size comes in bytes, while the mixer counts single floats, two to a frame.
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

Audio::Audio() {
  _silentPlayback = FrameLoop::I().Every(Phase::Platform, this, [this] {
    // A frame of 1/60 s skips 735 sample frames.
    _mixer.Skip(std::lround(Time::Delta(Clock::Real) * AudioClip::kSampleRate));
  });
  Application::I().OnBackground.Subscribe(this,
                                          [this](bool) { _mixer.SetMasterGain(MasterGain()); });
}

Audio::~Audio() {
  if (!_isDeviceOpen) return;
  // The hook holds a pointer to the mixer, so it has to go before the mixer is destroyed.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenDevice() {
  if (_isDeviceOpen) return true;
  _isDeviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, AudioClip::kChannels,
                                      kDeviceBufferFrames, nullptr, kAllowNoFormatChange) == 0;
  if (!_isDeviceOpen) {
    Log::Warning("No sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Left running, this would advance the voices a second time beside the device.
  _silentPlayback.Dispose();
  // The library's own channels click when cut off and cannot run without a device.
  Mix_HookMusic(FeedDevice, &_mixer);
  return true;
}

void Audio::SetMute(bool isMuted) {
  _isMuted = isMuted;
  _mixer.SetMasterGain(MasterGain());
}

float Audio::MasterGain() const {
  return _isMuted || Application::I().IsInBackground() ? 0.f : 1.f;
}

void Audio::Start(Mixer::Group group, const std::shared_ptr<const AudioClip>& clip,
                  Mixer::Mode mode, float gain) {
  _mixer.Start(group, clip, mode, gain);
  // Sent even if the mixer turned the one-shot down.
  _onPlayed.Emit({*clip, gain * MasterGain()});
}

}  // namespace Engine
