#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Ravelin::InGame {

/// A small panel in the world that fades in while the player stands in a circle.
class AreaPopUp : public Component {
 public:
  void Describe(Fields& fields) override;
  virtual void Show();
  virtual void Hide(bool isInstant);

 protected:
  /// Leaves it hidden.
  void InitPanel();

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Canvas> _canvas;
};

}  // namespace Ravelin::InGame
