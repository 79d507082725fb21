#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Ravelin::InGame {

/// The part of a health bar that was just lost: it swells, fades and goes.
class HealthBarPiece final : public Component {
 public:
  void Describe(Fields& fields) override;
  void PlayDamageEffect(float leftProgress, float rightProgress);

 private:
  Ref<RectTransform> _rect;
  Ref<Image> _image;
  float _duration = 0.5f;
  /// Its growth above and below the bar, in heights of the bar.
  float _height = 0.3f;
};

}  // namespace Ravelin::InGame
