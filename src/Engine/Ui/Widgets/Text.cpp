/*
 * Lays text out in units of the font size, measures it, and builds a mesh of glyph rectangles.
 * ShownFontSize tries ever smaller sizes until the layout fits, and drawing and ShownSize both go
 * through it, so they agree on the result. A new text or a new size passes through OnResized,
 * which discards the mesh and refits the rectangle.
 */
#include "Engine/Ui/Widgets/Text.h"

#include <limits>

#include "Engine/Ui/Drawing/UiAtlas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text/Font.h"
#include "Engine/Ui/Text/TextLayout.h"

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kLargestPixelSize = 256;
constexpr float kUnlimited = std::numeric_limits<float>::max();

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", _text);
  fields("size", _fontSize);
  fields("minSize", _minSize);
  fields("align", _alignment);
  fields("wrap", _wraps);
  fields("fit", _fit);
  fields("outline", _outline);
  fields("outlineColor", _outlineColor);
  fields("shadow", _shadow);
  fields("lineHeight", _lineHeight);
  fields("letterSpacing", _letterSpacing);
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  OnResized();
}

float Text::ShownFontSize() const {
  const float least = std::max(_minSize, 1.f);
  float size = _fontSize;
  while (size > least && !Fits(size)) {
    // Goes down in whole sizes, such as 40, 38, 36, 34, each one laid out anew. At the least size
    // it stops, whether the text fits or not.
    size = std::max(std::floor(size * kShrinkStep), least);
  }
  return size;
}

Vec2 Text::ShownSize() const {
  const float size = ShownFontSize();
  return Measure(LayOut(size), size);
}

void Text::OnResized() {
  InvalidateMesh();
  if (_fit != Fit::None) GetRect().FitTo(_fit, ShownSize());
}

TextLayout Text::LayOut(float fontSize) const {
  // A rectangle that takes its width from the text cannot also decide where lines break.
  const bool wraps = _wraps && !FitsWidth(_fit);
  // 400 units at size 40 with an outline of 0.1 leave 10 - 0.2 = 9.8 font sizes for the letters.
  const float width = wraps ? GetRect().Size().x / fontSize - 2 * _outline : kUnlimited;
  return {ParseMarkup(_text), width, _letterSpacing + _outline / 2};
}

Vec2 Text::Measure(const TextLayout& layout, float fontSize) const {
  if (layout.Lines().empty()) return {};
  const auto lines = static_cast<float>(layout.Lines().size());
  return Vec2(layout.Width() + 2 * _outline, lines * _lineHeight) * fontSize;
}

bool Text::Fits(float fontSize) const {
  const TextLayout layout = LayOut(fontSize);
  const Vec2 needed = Measure(layout, fontSize);
  const Vec2 room = FittedSize(_fit, GetRect().Size(), needed);
  // A single line may be taller than its rectangle: most of that height is empty.
  const bool isLowEnough = needed.y <= room.y || layout.Lines().size() <= 1;
  // Breaking a word counts as not fitting, so the letters shrink first, unless the height follows
  // the text.
  return needed.x <= room.x && isLowEnough && (FitsHeight(_fit) || !layout.SplitsAWord());
}

void Text::BuildMesh(UiMesh& mesh, float density) {
  const float size = ShownFontSize();
  const TextLayout layout = LayOut(size);
  // Size 100 at density 4 would need glyphs of 400 pixels; the density drops to 2.56 for 256.
  // Positions are divided by it again, so only sharpness suffers.
  density = std::min(density, kLargestPixelSize / size);

  // All letters must be on one page of the atlas, so a page that fills up meanwhile means a retry.
  for (int attempt = 0; attempt < 2 && mesh.texture != UiAtlas::I().Page(); ++attempt) {
    mesh.texture = UiAtlas::I().Page();
    mesh.vertices.clear();
    // Back to front: shadow, outline, letters.
    if (_shadow > 0) AddLayer(mesh, layout, size, density, {_outlineColor, _outline, _shadow});
    if (_outline > 0) AddLayer(mesh, layout, size, density, {_outlineColor, _outline});
    AddLayer(mesh, layout, size, density, {});
  }
}

void Text::AddLayer(UiMesh& mesh, const TextLayout& layout, float fontSize, float density,
                    const Layer& layer) const {
  const Rect& rect = GetRect().LocalRect();
  const float pixelsPerEm = fontSize * density;
  const int pixelSize = std::max(static_cast<int>(std::round(pixelsPerEm)), 1);
  const float spareHeight = rect.Size().y - Measure(layout, fontSize).y;
  // With 40 to spare, a fraction of 1 starts at the top edge and 0 starts 40 lower. Text that is
  // too tall makes the spare height negative and sticks out by the same shares.
  const float top = rect.max.y - spareHeight * (1 - _alignment.fraction.y);
  // Capitals stand in the middle of their line.
  float baseline = top - fontSize * (_lineHeight + Font::Get().CapHeight()) / 2;

  for (const TextLayout::Line& line : layout.Lines()) {
    const float spareWidth = rect.Size().x - (line.width + 2 * _outline) * fontSize;
    const float left = rect.min.x + spareWidth * _alignment.fraction.x + _outline * fontSize;
    for (const auto& [character, x] : line.letters) {
      const auto glyph = UiAtlas::I().Find(character.code, pixelSize, layer.outline * pixelsPerEm);
      // Pens land on whole pixels to keep glyphs sharp. The drop is rounded on its own, so each
      // letter's shadow is the same distance away.
      const Vec2 pen = glm::round(Vec2(left + x * fontSize, baseline) * density) -
                       Vec2(0, std::round(layer.drop * pixelsPerEm));
      const std::optional<Color> color = layer.color ? layer.color : character.color;
      mesh.AddRect({(pen + glyph.box.min) / density, (pen + glyph.box.max) / density}, glyph.uv,
                   color.value_or(kWhite), /*isTinted=*/!color);
    }
    baseline -= fontSize * _lineHeight;
  }
}

}  // namespace Engine
