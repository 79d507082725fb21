/*
 * Shows a lost stretch of a bar by laying a rect between two progress values, growing it up and
 * down while its image fades to transparent white, and then destroying its own object. An instance
 * therefore serves for one effect.
 */
#include "InGame/Common/HealthBar/HealthBarPiece.h"

#include "Engine/Ui/Ui.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(HealthBarPiece);

void HealthBarPiece::Describe(Fields& fields) {
  fields.Required("_rect", _rect);
  fields.Required("_image", _image);
  fields("_duration", _duration);
  fields("_height", _height);
}

void HealthBarPiece::PlayDamageEffect(float leftProgress, float rightProgress) {
  const Vec2 min{leftProgress, _rect->AnchorMin().y};
  const Vec2 max{rightProgress, _rect->AnchorMax().y};
  // The captured anchors are those from before the growth, so each step is measured from the start
  // and not added to the last. With vertical anchors of 0 and 1, a growth of 0.3 spans -0.3 to
  // 1.3.
  const auto grow = [=, this](float growth) {
    _rect->SetAnchor({min - Vec2{0, growth}, max + Vec2{0, growth}});
  };
  grow(0);
  Tween::Value(this, 0.f, _height, _duration, grow).OnComplete([this] { Destroy(GetObject()); });
  UiTween::Tint(_image, kWhite.WithAlpha(0), _duration).SetEase(Ease::InQuint);
}

}  // namespace Ravelin::InGame
