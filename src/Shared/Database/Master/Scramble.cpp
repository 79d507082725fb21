#include "Shared/Database/Master/Scramble.h"

#include <array>
#include <bit>
#include <optional>

#include "Shared/Database/Base/DataError.h"

namespace Shared::Database {
namespace {

/// The lowest code point that takes 1, 2, 3 and 4 bytes, and the end of Unicode.
constexpr std::array<char32_t, 5> kFirstOfLength = {0, 0x80, 0x800, 0x10000, 0x110000};
constexpr char32_t kFirstPaired = kFirstOfLength[3];  // Takes two units of UTF-16.
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr int kBitsPerSurrogate = 10;
constexpr int kBitsPerTail = 6;
constexpr uint8_t kTailMark = 0x80;
constexpr uint8_t kTailMask = 0x3F;

/// Removes the first code point from the text; none when the bytes there are not UTF-8.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  const size_t ones = std::countl_one(lead);
  const size_t length = ones == 0 ? 1 : ones;
  if (ones == 1 || length >= kFirstOfLength.size() || length > text.size()) return {};

  char32_t point = lead & (0x7F >> ones);
  for (const uint8_t tail : text.substr(1, length - 1)) {
    if ((tail & ~kTailMask) != kTailMark) return {};
    point = point << kBitsPerTail | (tail & kTailMask);
  }
  if (point < kFirstOfLength[length - 1] || point >= kFirstOfLength[length]) return {};
  if (point >= kFirstSurrogate && point <= kLastSurrogate) return {};
  text.remove_prefix(length);
  return point;
}

void AppendCodePoint(std::string& text, char32_t point) {
  int tails = 0;
  while (point >= kFirstOfLength[tails + 1]) {
    ++tails;
  }
  const uint8_t leadMark = tails == 0 ? 0 : static_cast<uint8_t>(0xFF80 >> tails);
  text += static_cast<char>(leadMark | point >> tails * kBitsPerTail);
  while (tails-- > 0) {
    text += static_cast<char>(kTailMark | (point >> tails * kBitsPerTail & kTailMask));
  }
}

char32_t ScrambleUnits(char32_t point, char32_t key) {
  if (point < kFirstPaired) return point ^ key;
  // Each half of a surrogate pair carries ten bits, and the key reaches the low eight of both.
  return kFirstPaired + ((point - kFirstPaired) ^ (key << kBitsPerSurrogate | key));
}

}  // namespace

std::string Scramble(std::string_view text, uint8_t key) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const std::optional<char32_t> point = TakeCodePoint(text);
    if (!point) throw DataError("the text is not UTF-8");
    AppendCodePoint(result, ScrambleUnits(*point, key));
  }
  return result;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    if (!TakeCodePoint(text)) return false;
  }
  return true;
}

}  // namespace Shared::Database
