#pragma once

#include <functional>

#include "Engine/Ui/UiState.h"

namespace Engine {

class Canvas;
class Graphic;
class RectTransform;
class SceneObject;

/// Goes through the active graphics of a canvas, back to front. Drawing, touching and searching all
/// use it, so they agree on what is where.
class UiWalk {
 public:
  /// Must leave the objects as they are.
  using Visitor = std::function<void(Graphic&, const UiState&)>;

  /// Includes transparent graphics.
  static void All(const Canvas& canvas, const Visitor& visit) { Start(canvas, {}, visit); }
  static void ForDrawing(const Canvas& canvas, const Visitor& visit) {
    Start(canvas, {.isDrawing = true}, visit);
  }

 private:
  static void Start(const Canvas& canvas, UiState state, const Visitor& visit);
  static void Enter(SceneObject& object, RectTransform* rect, UiState& state, const Visitor& visit);
};

}  // namespace Engine
