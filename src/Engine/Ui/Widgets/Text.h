#pragma once

#include <string>

#include "Engine/Ui/Anchor.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout/Fit.h"

namespace Engine {

class TextLayout;

/// Outlined text with a drop shadow. It shrinks when it would not fit its rectangle, understands
/// `<color=#rrggbb>` tags, and lets touches through unless told otherwise.
class Text : public Graphic {
 public:
  Text() : Graphic(/*isTouchable=*/false) {}

  void Describe(Fields& fields) override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  void SetOutlineColor(const Color& color) { Change(_outlineColor, color); }

  /// The font size after shrinking.
  float ShownFontSize() const;
  /// The room that the text takes at that size, outline included.
  Vec2 ShownSize() const;

  bool SnapsToPixels() const override { return true; }

 protected:
  void BuildMesh(UiMesh& mesh, float density) override;
  void OnResized() override;

 private:
  /// One of the copies of the text that are drawn over each other.
  struct Layer {
    /// None for the letters themselves.
    std::optional<Color> color;
    float outline = 0;
    float drop = 0;
  };

  TextLayout LayOut(float fontSize) const;
  Vec2 Measure(const TextLayout& layout, float fontSize) const;
  bool Fits(float fontSize) const;
  void AddLayer(UiMesh& mesh, const TextLayout& layout, float fontSize, float density,
                const Layer& layer) const;

  std::string _text;
  float _fontSize = 32;
  /// The least that it shrinks to.
  float _minSize = 12;
  Alignment _alignment;
  bool _wraps = false;
  Fit _fit = Fit::None;
  Color _outlineColor = Color::Hex(0x1d2747);
  // These four are fractions of the font size.
  float _outline = 0.1f;
  float _shadow = 0.07f;
  float _lineHeight = 1.15f;
  float _letterSpacing = 0.02f;
};

}  // namespace Engine
