/*
 * Converts between UTF-8 and code points. Decode calls Take until the text is empty, which ends
 * because Take removes at least one byte each time.
 */
#include "Engine/Ui/Text/Utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kLongestSequence = 4;
constexpr int kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kContinuation = 0x80;

unsigned char TakeByte(std::string_view& text) {
  const char byte = text.front();
  text.remove_prefix(1);
  return static_cast<unsigned char>(byte);
}

bool StartsWithContinuation(std::string_view text) {
  return !text.empty() && std::countl_one(static_cast<unsigned char>(text.front())) == 1;
}

}  // namespace

char32_t Take(std::string_view& text) {
  const unsigned char lead = TakeByte(text);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // One leading 1 bit marks a continuation byte, which cannot start a character.
  if (length == 1 || length > kLongestSequence) return kReplacement;

  // For E3 81 82 the length is 3 and the lead gives 3; adding six bits twice gives 0xC1, then
  // 0x3042.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is left in place, so the next call can read it as a
    // character.
    if (!StartsWithContinuation(text)) return kReplacement;
    character = character << kPayloadBits | (TakeByte(text) & kPayloadMask);
  }
  return character;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast below keeps the low byte: for two following bytes, 0xFF80 >> 2 is 0x3FE0, which
    // leaves 0xE0.
    const unsigned lead = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(lead | character >> (kPayloadBits * following));
    for (int i = following - 1; i >= 0; --i) {
      text += static_cast<char>(kContinuation | (character >> (kPayloadBits * i) & kPayloadMask));
    }
  }
  return text;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    characters += Take(text);
  }
  return characters;
}

}  // namespace Engine::Utf8
