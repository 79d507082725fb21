/*
 * Builds a whole WAV file in memory as nested chunks, then writes it in one go. A chunk's size
 * stands before its body, so each body is finished before it is wrapped.
 */
#include "Synth/WavFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace Synth {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;

// Puts the low byte first on any machine, as WAV wants. The type sets the width, so 44100 in 32
// bits becomes 44 AC 00 00 in hex.
template <class Integer>
void Put(std::string& bytes, Integer value) {
  for (std::size_t i = 0; i < sizeof value; ++i) {
    bytes.push_back(static_cast<char>(value >> (8 * i)));
  }
}

// The size leaves out the eight bytes that the tag and the size itself take up.
std::string Chunk(std::string tag, const std::string& body) {
  Put(tag, static_cast<std::uint32_t>(body.size()));
  return tag + body;
}

std::string Format() {
  std::string bytes;
  Put(bytes, kPcm);
  Put(bytes, kChannels);
  Put<std::uint32_t>(bytes, kSampleRate);
  Put<std::uint32_t>(bytes, kSampleRate * kBytesPerFrame);
  Put(bytes, kBytesPerFrame);
  Put(bytes, kBitsPerSample);
  return bytes;
}

// Interleaves left and right, frame by frame. Samples must lie within -1 to 1, which become -32767
// to 32767.
std::string Samples(const Signal& signal) {
  constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
  std::string bytes;
  for (std::size_t i = 0; i < signal.Size(); ++i) {
    for (const auto& channel : signal.channels) {
      Put(bytes, static_cast<std::int16_t>(std::lrint(channel[i] * kFullScale)));
    }
  }
  return bytes;
}

}  // namespace

void WriteWav(const Signal& signal, const std::filesystem::path& file) {
  // A bare file name has no parent folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);  // A running game may have mapped it, and keeps the old one.
  std::ofstream stream(file, std::ios::binary);
  stream << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", Samples(signal)));
  // Flushing first brings out errors from bytes still in the buffer; a failed opening shows up
  // here too.
  if (!stream.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace Synth
