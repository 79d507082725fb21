#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// Keeps a widget in the world facing the camera.
class Billboard final : public Component {
 public:
  void Describe(Fields& fields) override { fields("_angle", _angle); }

 private:
  void OnStart() override;

  /// A further turn about the widget's own vertical. Our canvases face the camera at 0.
  float _angle = 180;
};

}  // namespace Ravelin::InGame
