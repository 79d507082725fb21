#pragma once

#include "Engine/Resources/Resources.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Sprite.h"

namespace Engine {

/// The way in which an image grows with its fill amount. The round ones begin at the top; `Arch`
/// sweeps from left to right about the middle of the bottom edge.
enum class Fill { None, Right, Left, Up, Down, Clockwise, CounterClockwise, Arch };

/// Shows a sprite, or its plain colour if it has none. A sprite with a border is sliced.
class Image : public Graphic {
 public:
  void Describe(Fields& fields) override;

  void SetSprite(const Resource<Sprite>& sprite) { Change(_sprite, sprite); }

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }

  /// Also "fill".
  std::optional<AnimatedValue> FindAnimatedValue(std::string_view name) override;

 protected:
  void BuildMesh(UiMesh& mesh, float density) override;

 private:
  /// The part of the rectangle that the picture covers.
  Rect Area() const;
  /// The units that one unit of the sprite takes up.
  float SpriteScale(const Rect& area) const;
  Rect FilledPart(const Rect& area) const;

  Resource<Sprite> _sprite;
  bool _keepsAspect = false;
  bool _isTiled = false;
  /// The size of borders and tiles, relative to the sprite's own.
  float _spriteScale = 1;
  Fill _fill = Fill::None;
  float _fillAmount = 1;
};

}  // namespace Engine
