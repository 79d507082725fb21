#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ContentFile;

/// A sound in memory: 16-bit interleaved stereo, as the build renders it from a recipe.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr std::string_view kExtension = ".wav";

  /// Maps the file, since reading a piece of music would take longer than a frame.
  static std::shared_ptr<AudioClip> Load(const ContentFile& file);

  AudioClip(std::string name, std::vector<std::int16_t> samples);
  /// The samples lie in memory that `storage` keeps.
  AudioClip(std::string name, std::span<const std::int16_t> samples,
            std::shared_ptr<const void> storage);

  /// The last part of its path.
  const std::string& Name() const { return _name; }
  std::span<const std::int16_t> Samples() const { return _samples; }
  std::size_t Frames() const { return _samples.size() / kChannels; }
  float Seconds() const { return static_cast<float>(Frames()) / kSampleRate; }

 private:
  std::string _name;
  std::shared_ptr<const void> _storage;
  std::span<const std::int16_t> _samples;
};

}  // namespace Engine
