/*
 * Picks the area and the scale of the sprite first, then its place in the atlas, and from these
 * builds one of several shapes. Round fills make their own mesh and end there. Straight fills
 * build the whole picture and then have the missing part cut off.
 */
#include "Engine/Ui/Widgets/Image.h"

#include "Engine/Ui/Drawing/ImageShapes.h"
#include "Engine/Ui/Drawing/UiAtlas.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", _sprite);
  fields("keepAspect", _keepsAspect);
  fields("tiled", _isTiled);
  fields("spriteScale", _spriteScale);
  fields("fill", _fill);
  fields("fillAmount", _fillAmount);
}

std::optional<AnimatedValue> Image::FindAnimatedValue(std::string_view name) {
  if (name != "fill") return Graphic::FindAnimatedValue(name);
  // Only x counts on the way back, and the setter keeps it within 0 to 1 even if a curve
  // overshoots.
  return AnimatedValue{Vec4(_fillAmount), [this](Vec4 to) { SetFillAmount(to.x); }};
}

void Image::BuildMesh(UiMesh& mesh, float density) {
  const Rect area = Area();
  if (area.IsEmpty() || _spriteScale <= 0) return;

  UiAtlas& atlas = UiAtlas::I();
  const float scale = _sprite ? SpriteScale(area) : 1;
  const UiAtlas::Picture picture = _sprite ? atlas.Place(*_sprite, density * RoundScaleUp(scale))
                                           : UiAtlas::Picture{atlas.White(), atlas.Page()};
  const Rect& uv = picture.uv;
  mesh.texture = picture.texture;

  if (_fill == Fill::Clockwise || _fill == Fill::CounterClockwise) {
    ImageShapes::AddSector(mesh, area, uv, _fill == Fill::Clockwise ? _fillAmount : -_fillAmount);
    return;
  }
  if (_fill == Fill::Arch) {
    ImageShapes::AddArch(mesh, area, uv, _fillAmount);
    return;
  }
  if (_sprite && _isTiled) {
    ImageShapes::AddTiled(mesh, area, uv, _sprite->Size() * scale);
  } else if (_sprite && _sprite->IsSliced()) {
    const Edges& border = _sprite->Border();
    ImageShapes::AddSliced(mesh, area, uv, border.Scaled(Vec2(scale)),
                           border.Scaled(1.f / _sprite->Size()));
  } else {
    mesh.AddRect(area, uv);
  }
  // Cropping comes last so that tiles and corners keep their size as the amount grows.
  if (_fill != Fill::None) ImageShapes::Crop(mesh, FilledPart(area));
}

Rect Image::Area() const {
  const Rect& rect = GetRect().LocalRect();
  if (!_keepsAspect || !_sprite) return rect;

  // A sprite of 200 by 100 in a rectangle of 300 by 300 has room for 1.5 and 3; the lesser gives
  // 300 by 150, centred.
  const Vec2 room = rect.Size() / _sprite->Size();
  const Vec2 half = _sprite->Size() * std::min(room.x, room.y) / 2.f;
  return {rect.Center() - half, rect.Center() + half};
}

float Image::SpriteScale(const Rect& area) const {
  if (_isTiled) return _spriteScale;
  if (!_sprite->IsSliced()) {
    const Vec2 stretch = area.Size() / _sprite->Size();
    // The larger stretch decides, so that the picture has enough pixels on both axes.
    return std::max(stretch.x, stretch.y);
  }
  // Where the borders have no room they shrink alike on both axes, so that corners stay round.
  return std::min(_spriteScale, _sprite->Border().RoomIn(area.Size()));
}

Rect Image::FilledPart(const Rect& area) const {
  // At 0.25 an area 200 wide lacks 150. Growing to the right cuts that from the right edge, so the
  // left 50 remain.
  const Vec2 missing = area.Size() * (1 - _fillAmount);
  const Edges cut{.left = _fill == Fill::Left ? missing.x : 0,
                  .bottom = _fill == Fill::Down ? missing.y : 0,
                  .right = _fill == Fill::Right ? missing.x : 0,
                  .top = _fill == Fill::Up ? missing.y : 0};
  return cut.Shrink(area);
}

}  // namespace Engine
