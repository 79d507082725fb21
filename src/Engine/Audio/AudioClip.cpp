/*
 * Gives access to 16-bit stereo samples, either mapped straight from a WAV file or taken over from
 * a vector. Load accepts a file only if its first bytes equal the header that a file of its size
 * should have, then points the clip at the samples behind it. The clip shares ownership of the
 * memory, so its span stays valid as long as it lives.
 */
#include "Engine/Audio/AudioClip.h"

#include <bit>
#include <cstring>
#include <filesystem>

#include "Engine/Resources/Content.h"
#include "Engine/Resources/MappedFile.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Samples are used as the file has them");

constexpr int kFrameBytes = AudioClip::kChannels * sizeof(std::int16_t);

/// What stands before the samples in a plain WAV file of the one format that is played.
struct WavHeader {
  // A file of 1044 bytes should state 1036 for the rest, which excludes the first 8 bytes, and
  // 1000 for the data behind the 44-byte header.
  static WavHeader ForFileOf(std::size_t size) {
    return {.sizeOfRest = static_cast<std::uint32_t>(size - offsetof(WavHeader, wave)),
            .sizeOfData = static_cast<std::uint32_t>(size - sizeof(WavHeader))};
  }

  // The fields are compared as raw bytes, so their order and sizes must match the file, without
  // padding between them.
  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t sizeOfRest = 0;
  char wave[4] = {'W', 'A', 'V', 'E'};
  char format[4] = {'f', 'm', 't', ' '};
  std::uint32_t sizeOfFormat = 16;
  std::uint16_t pcm = 1;
  std::uint16_t channels = AudioClip::kChannels;
  std::uint32_t sampleRate = AudioClip::kSampleRate;
  std::uint32_t bytesPerSecond = AudioClip::kSampleRate * kFrameBytes;
  std::uint16_t bytesPerFrame = kFrameBytes;
  std::uint16_t bitsPerSample = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t sizeOfData = 0;
};

bool IsPlayable(std::span<const char> wav) {
  const WavHeader expected = WavHeader::ForFileOf(wav.size());
  // The size is checked first, so that a short file is not read past its end. At least one frame
  // is needed, which makes 48 bytes the minimum.
  return wav.size() >= sizeof expected + kFrameBytes &&
         std::memcmp(wav.data(), &expected, sizeof expected) == 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const ContentFile& file) {
  const auto mapped = std::make_shared<MappedFile>(file);
  if (!IsPlayable(mapped->Bytes())) {
    throw ContentError(file.name + ": expected a plain WAV file of 16-bit stereo at 44.1 kHz");
  }
  const std::span<const char> data = mapped->Bytes().subspan(sizeof(WavHeader));
  const std::span samples(reinterpret_cast<const std::int16_t*>(data.data()),
                          data.size() / sizeof(std::int16_t));
  return std::make_shared<AudioClip>(std::filesystem::path(file.path).filename(), samples, mapped);
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples) : _name(std::move(name)) {
  // The vector moves to the heap under shared ownership, so the span stays valid when the clip is
  // copied or moved.
  const auto kept = std::make_shared<std::vector<std::int16_t>>(std::move(samples));
  _storage = kept;
  _samples = *kept;
}

AudioClip::AudioClip(std::string name, std::span<const std::int16_t> samples,
                     std::shared_ptr<const void> storage)
    : _name(std::move(name)), _storage(std::move(storage)), _samples(samples) {}

}  // namespace Engine
