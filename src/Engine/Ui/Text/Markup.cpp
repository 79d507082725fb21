/*
 * Splits text into characters that carry the colour of the innermost open tag. Each pass of
 * ParseMarkup takes a tag or one character off the front, and StripMarkup encodes the same result
 * without its colours.
 */
#include "Engine/Ui/Text/Markup.h"

#include "Engine/Ui/Text/Utf8.h"

namespace Engine {
namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";

std::optional<Color> TakeOpeningTag(std::string_view& text) {
  if (!text.starts_with(kOpening)) return std::nullopt;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;

  const auto color = Color::Parse(text.substr(kOpening.size(), end - kOpening.size()));
  // The tag is removed only if its colour parses; otherwise its "<" is then read as an ordinary
  // character.
  if (color) text.remove_prefix(end + 1);
  return color;
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
  std::vector<StyledCharacter> characters;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (const auto color = TakeOpeningTag(text)) {
      // A stack, so that closing an inner tag brings back the outer colour. A closing tag with
      // none open stays text.
      colors.push_back(*color);
    } else if (!colors.empty() && text.starts_with(kClosing)) {
      colors.pop_back();
      text.remove_prefix(kClosing.size());
    } else {
      characters.push_back({Utf8::Take(text)});
      if (!colors.empty()) characters.back().color = colors.back();
    }
  }
  return characters;
}

std::string StripMarkup(std::string_view text) {
  std::u32string plain;
  for (const StyledCharacter& character : ParseMarkup(text)) {
    plain += character.code;
  }
  return Utf8::Encode(plain);
}

}  // namespace Engine
