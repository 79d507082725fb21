/*
 * Keeps a list of voices, sums them into the output and limits the result. Callers change voices
 * by group, while the device's thread runs Mix, so both sides take the mutex. Stopping or pausing
 * merely sets a flag: MixInto then fades the voice out, and Mix removes it once it has ended.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Engine/Audio/AudioClip.h"

namespace Engine {
namespace {

// A change from silence to full gain takes 5 ms, about 220 frames.
constexpr float kGainStepPerFrame = 1 / (0.005f * AudioClip::kSampleRate);
constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();

}  // namespace

void Mixer::Voice::Advance(std::size_t frames) {
  frame += frames;
  // A looping clip of 100 frames that stands at 98 and advances by 5 goes on at 3.
  if (mode == Mode::Loop && frame >= clip->Frames()) frame %= clip->Frames();
}

bool Mixer::Voice::HasEnded() const {
  // A stopped voice stays until its fade is done, since cutting it off would click.
  return frame >= clip->Frames() || (isStopped && heardGain == 0);
}

void Mixer::Voice::MixInto(std::span<float> output, float masterGain) {
  const float wanted = isStopped || isPaused ? 0 : gain * masterGain;
  const std::span<const std::int16_t> samples = clip->Samples();
  for (std::size_t at = 0; at < output.size() && !HasEnded(); at += AudioClip::kChannels) {
    // The position holds only after the fade, so a pause lets a few more milliseconds pass.
    if (isPaused && heardGain == 0) return;
    // The last step is the exact remainder, so a fade-out lands on 0 and the comparisons with 0
    // hold.
    heardGain += std::clamp(wanted - heardGain, -kGainStepPerFrame, kGainStepPerFrame);
    for (int side = 0; side < AudioClip::kChannels; ++side) {
      output[at + side] += samples[frame * AudioClip::kChannels + side] * heardGain / kFullScale;
    }
    Advance(1);
  }
}

template <class Change>
void Mixer::ChangeGroup(Group group, Change change) {
  const std::scoped_lock lock(_mutex);
  for (Voice& voice : _voices) {
    if (voice.group == group) change(voice);
  }
}

Mixer::Group Mixer::NewGroup() {
  static Group last = 0;
  return ++last;
}

void Mixer::Start(Group group, std::shared_ptr<const AudioClip> clip, Mode mode, float gain) {
  // This takes the mutex itself, so it must come before the lock below.
  if (mode != Mode::OneShot) StopAllButOneShots(group);
  const std::scoped_lock lock(_mutex);
  if (mode == Mode::OneShot && !MakeRoomForOneShot(*clip, gain)) return;
  _voices.push_back({group, std::move(clip), mode, gain, gain * _masterGain});
}

// The caller must hold the mutex.
bool Mixer::MakeRoomForOneShot(const AudioClip& clip, float gain) {
  Voice* oldest = nullptr;
  int count = 0;
  for (Voice& voice : _voices) {
    if (voice.clip.get() != &clip || voice.mode != Mode::OneShot || voice.isStopped) continue;
    // Frame 0 means that the voice has not been mixed yet. A new one that is no louder is dropped.
    if (voice.frame == 0 && !voice.isPaused && voice.gain >= gain) return false;
    // Voices are appended and erased in order, so the first match is the oldest.
    if (count++ == 0) oldest = &voice;
  }
  // With four running, the oldest fades out and the new one takes its place in the count.
  if (count >= kOneShotsPerClip) oldest->isStopped = true;
  return true;
}

void Mixer::Stop(Group group) {
  ChangeGroup(group, [](Voice& voice) { voice.isStopped = true; });
}

void Mixer::StopAllButOneShots(Group group) {
  ChangeGroup(group, [](Voice& voice) { voice.isStopped |= voice.mode != Mode::OneShot; });
}

void Mixer::SetPaused(Group group, bool isPaused) {
  ChangeGroup(group, [&](Voice& voice) { voice.isPaused = isPaused; });
}

void Mixer::SetLooping(Group group, bool isLooping) {
  ChangeGroup(group, [&](Voice& voice) {
    // One-shots are told apart by their mode, so it must not change.
    if (voice.mode != Mode::OneShot) voice.mode = isLooping ? Mode::Loop : Mode::Once;
  });
}

void Mixer::SetGain(Group group, float gain) {
  ChangeGroup(group, [&](Voice& voice) {
    voice.gain = gain;
    // A voice that nobody has heard yet starts at the new gain: a fade-in must not open with a
    // blip.
    if (voice.frame == 0) voice.heardGain = gain * _masterGain;
  });
}

void Mixer::SetMasterGain(float gain) {
  const std::scoped_lock lock(_mutex);
  // Voices already heard slide to the new gain in MixInto.
  _masterGain = gain;
}

bool Mixer::IsPlaying(Group group) const {
  const std::scoped_lock lock(_mutex);
  return std::ranges::any_of(_voices, [&](const Voice& voice) {
    return voice.group == group && !voice.isStopped && !voice.isPaused;
  });
}

void Mixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.f);
  const std::scoped_lock lock(_mutex);
  for (Voice& voice : _voices) {
    voice.MixInto(output, _masterGain);
  }
  std::erase_if(_voices, [](const Voice& voice) { return voice.HasEnded(); });
  _limiter.Process(output);
}

void Mixer::Skip(std::size_t frames) {
  const std::scoped_lock lock(_mutex);
  for (Voice& voice : _voices) {
    if (!voice.isPaused) voice.Advance(frames);
  }
  // Nobody hears a fade here, so stopped voices go at once.
  std::erase_if(_voices, [](const Voice& voice) { return voice.isStopped || voice.HasEnded(); });
}

}  // namespace Engine
