#pragma once

#include <span>
#include <vector>

#include "Engine/Ui/Text/Markup.h"

namespace Engine {

/// Characters broken into lines. Lengths are multiples of the font size.
class TextLayout {
 public:
  struct Letter {
    StyledCharacter character;
    /// The pen's distance from the start of the line.
    float x = 0;
  };

  struct Line {
    std::vector<Letter> letters;
    float width = 0;
  };

  /// Lines end at line feeds and, to stay within `maxWidth`, between words or Japanese characters.
  TextLayout(std::span<const StyledCharacter> characters, float maxWidth, float letterSpacing);

  const std::vector<Line>& Lines() const { return _lines; }
  float Width() const;
  /// Whether some word was too long for a line of its own.
  bool SplitsAWord() const { return _splitsAWord; }

 private:
  /// Sets one line from the front of `rest`, and returns what remains.
  std::span<const StyledCharacter> AddLine(std::span<const StyledCharacter> rest);
  void Trim(Line& line) const;

  float _maxWidth;
  float _letterSpacing;
  std::vector<Line> _lines;
  bool _splitsAWord = false;
};

}  // namespace Engine
