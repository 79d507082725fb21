/*
 * Breaks styled characters into lines and measures them with the shared Font. The constructor
 * calls AddLine on what is left until nothing remains, and trims each line's trailing spaces to
 * get its width.
 */
#include "Engine/Ui/Text/TextLayout.h"

#include <algorithm>

#include "Engine/Ui/Text/Font.h"

namespace Engine {
namespace {

constexpr char32_t kFirstUnspacedScript = 0x3000;
constexpr std::u32string_view kNeverFirstInLine = U"、。」』）！？ーっゃゅょッャュョ";

// No break comes before a space, so spaces stay at the end of the line they follow.
bool CanBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || kNeverFirstInLine.find(after) != std::u32string_view::npos) return false;
  return before == U' ' || before >= kFirstUnspacedScript || after >= kFirstUnspacedScript;
}

}  // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> characters, float maxWidth,
                       float letterSpacing)
    : _maxWidth(maxWidth), _letterSpacing(letterSpacing) {
  while (!characters.empty()) {
    characters = AddLine(characters);
    Trim(_lines.back());
  }
}

float TextLayout::Width() const {
  return _lines.empty() ? 0 : std::ranges::max_element(_lines, {}, &Line::width)->width;
}

std::span<const StyledCharacter> TextLayout::AddLine(std::span<const StyledCharacter> rest) {
  Font& font = Font::Get();
  std::vector<Letter>& letters = _lines.emplace_back().letters;
  size_t lastBreak = 0;
  float pen = 0;

  for (size_t i = 0; i < rest.size(); ++i) {
    const char32_t code = rest[i].code;
    if (code == U'\n') return rest.subspan(i + 1);
    if (i > 0) {
      pen += font.Kerning(rest[i - 1].code, code) + _letterSpacing;
      if (CanBreakBetween(rest[i - 1].code, code)) lastBreak = i;
    }
    // The first character is placed even if it is too wide, so each call uses up something and the
    // constructor's loop ends. Spaces may run past the edge, as Trim drops them.
    if (i > 0 && code != U' ' && pen + font.Advance(code) > _maxWidth) {
      _splitsAWord |= lastBreak == 0;
      if (lastBreak > 0) letters.resize(lastBreak);
      // In "ab cd" with no room for "d", `lastBreak` is 3: the line keeps "ab " and the rest
      // starts at "cd". With no break, the cut falls right before the character that did not fit.
      return rest.subspan(letters.size());
    }
    letters.push_back({rest[i], pen});
    pen += font.Advance(code);
  }
  return {};
}

void TextLayout::Trim(Line& line) const {
  while (!line.letters.empty() && line.letters.back().character.code == U' ') {
    line.letters.pop_back();
  }
  if (line.letters.empty()) return;
  line.width = line.letters.back().x + Font::Get().Advance(line.letters.back().character.code);
}

}  // namespace Engine
